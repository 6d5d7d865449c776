/*
 * Fans out loading and task reports to the stored records and the daily task pool, skipping
 * whichever of them is not set.
 */
#include "modes/tank/match/tank_progress_so.h"

#include "foundation/variables/variable_so.h"
#include "frontend/tasks/daily_task_so.h"

namespace Tulvarin::TankMode {

void TankProgressSO::Load() const {
    for (IntSO* record : Records()) {
        if (record) record->Load();
    }
    if (dailyTasks) dailyTasks->Initialize();
}

void TankProgressSO::Report(const TaskTags& tags, int amount) const {
    if (!tags.empty() && amount > 0 && dailyTasks) dailyTasks->TaskDone(tags, amount);
}

}  // namespace Tulvarin::TankMode
