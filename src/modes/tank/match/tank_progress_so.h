#pragma once

#include <array>

#include "frontend/tasks/task_type_so.h"

class DailyTaskSO;
class IntSO;

namespace Tulvarin::TankMode {

/// The tank mode's records, and the tags under which its runs count toward the daily tasks.
struct TankProgressSO {
    IntSO* maxScore = nullptr;
    IntSO* maxKill = nullptr;
    IntSO* maxKillAccuracy = nullptr;  // per cent of shells that hit, in the run that set `maxKill`
    IntSO* maxKillInARow = nullptr;    // the longest run of cannon hits
    IntSO* maxKillDistance = nullptr;  // mean metres to a kill, in the run that set `maxKill`
    DailyTaskSO* dailyTasks = nullptr;
    TaskTags killTasks;       // for each kill
    TaskTags scoreTasks;      // with the final score
    TaskTags endTasks;        // once a finished run
    TaskTags cannonHitTasks;  // for each cannon hit
    TaskTags circleTasks;     // for each fifth hit in a row

    /// In the order of the fields; any may be missing.
    std::array<IntSO*, 5> Records() const {
        return {maxScore, maxKill, maxKillAccuracy, maxKillInARow, maxKillDistance};
    }

    /// Reads the records from the stored preferences, and brings the day's tasks up to date.
    void Load() const;
    /// Nothing for an empty list, an amount of 0 or less, or no task pool.
    void Report(const TaskTags& tags, int amount) const;
};

}  // namespace Tulvarin::TankMode
