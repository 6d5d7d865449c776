/*
 * Checks two tables that the tank mode hangs on: its stored values and its daily tasks. Both tests
 * launch the game through the fixture and read the live data, so they judge what the game really
 * wires together. The first compares preference keys, the second the tags that tasks count with
 * the tags held by the progress and the tracks.
 */
#include <set>

#include "content/data/game_data.h"
#include "engine/storage/preferences.h"
#include "support/playthrough_test.h"

namespace {

using testing::Contains;
using testing::IsSubsetOf;

class TankDataTest : public PlaythroughTest {
protected:
    TankDataTest() { Launch(); }
};

TEST_F(TankDataTest, EveryStoredValueOfTheTankHasAKeyOfItsOwnAndIsInTheSave) {
    TankData& tank = Data().tank;
    // The daily tasks store under a key of their own, outside Variables(), so the set starts with
    // it; with 10 variables it must end at 11 keys, and any clash leaves it shorter.
    std::set<std::string> keys{tank.tasks.SaveKey()};
    std::vector<IVariableSO*> mine = tank.Variables();
    for (IVariableSO* variable : mine) {
        EXPECT_THAT(Data().save.variables, Contains(variable));
        keys.insert(dynamic_cast<IntSO&>(*variable).name);
    }
    EXPECT_EQ(keys.size(), mine.size() + 1) << "two of the tank's values share a key";

    // From empty storage, only the values that are not the tank's are written. A tank key that
    // then exists is shared with one of them.
    Prefs().DeleteAll();
    for (IVariableSO* variable : Data().save.variables) {
        if (std::ranges::find(mine, variable) == mine.end()) variable->Save();
    }
    Data().fortress.tasks.Initialize();  // which stores the fortress's day
    for (const std::string& key : keys) EXPECT_FALSE(Prefs().HasKey(key)) << key << " is written by another value";
}

TEST_F(TankDataTest, EveryTaskCountsAReportedTagAndADayDrawsOneOfEachSlot) {
    TankData& tank = Data().tank;
    const Tulvarin::TankMode::TankProgressSO& progress = tank.progress;
    std::vector<const TaskTypeSO*> reported;
    for (const TaskTags* tags : {&progress.killTasks, &progress.scoreTasks, &progress.endTasks,
                                 &progress.cannonHitTasks, &progress.circleTasks}) {
        reported.insert(reported.end(), tags->begin(), tags->end());
    }
    for (StoredTrack* track : tank.Tracks()) {
        reported.insert(reported.end(), track->upgradeTaskTypes.begin(), track->upgradeTaskTypes.end());
    }

    std::set<std::string> ids;
    for (const TaskSO& task : tank.tasks.allTasks) {
        EXPECT_TRUE(ids.insert(task.PersistenceId()).second) << task.name << " is stored twice";
        EXPECT_TRUE(task.TryGetTargetRange(/*checkSelectionConditions=*/false)) << task.name;
        EXPECT_FALSE(task.conditions.empty()) << task.name;
        EXPECT_THAT(task.conditions, IsSubsetOf(reported)) << task.name << " counts a tag that nothing reports";
    }

    // A new player, whose records hold nothing yet.
    tank.tasks.Initialize();
    for (int slot = 0; slot < DailyTaskSO::TaskCount; ++slot) {
        const TaskSO* task = tank.tasks.GetTask(slot);
        ASSERT_NE(task, nullptr) << slot;
        EXPECT_EQ(task->difficulty, static_cast<TaskDifficultyType>(slot));
        EXPECT_GT(task->selectedNumberNeed, 0) << task->name;
    }
}

}  // namespace
