/*
 * Checks the football mode's data against the rules that the save, the shop and the daily tasks
 * lean on: a key for each stored value, tracks that grow in value and price, difficulty rows tied
 * to their opponents, and tasks that count only reported tags. The fixture launches the game
 * first, and the tests then read its data through Data().
 */
#include <set>

#include "content/data/game_data.h"
#include "support/playthrough_test.h"

namespace {

using testing::Contains;
using testing::IsSubsetOf;

class FootballDataTest : public PlaythroughTest {
protected:
    // GoogleTest builds a new fixture for each test, so each body starts after a launch of its
    // own.
    FootballDataTest() { Launch(); }
};

TEST_F(FootballDataTest, EveryStoredValueOfTheFootballModeHasAKeyOfItsOwnAndIsInTheSave) {
    FootballData& football = Data().football;
    EXPECT_EQ(Data().ModeOf(GameType::Football), &football);
    // The tasks are saved under a key of their own beside the variables, hence the one extra key
    // expected below.
    std::set<std::string> keys{football.tasks.SaveKey()};
    const std::vector<IVariableSO*> mine = football.Variables();
    for (IVariableSO* variable : mine) {
        EXPECT_THAT(Data().save.variables, Contains(variable));
        // A stored value is an int or a float; the cast to a reference throws on any other type
        // and so fails the test.
        keys.insert(dynamic_cast<VariableSO<int>*>(variable) ? dynamic_cast<VariableSO<int>&>(*variable).name
                                                             : dynamic_cast<VariableSO<float>&>(*variable).name);
    }
    // Inserting a key twice leaves the set as it was. With five tracks there are 10 variables, so
    // 11 keys must remain.
    EXPECT_EQ(keys.size(), mine.size() + 1) << "two of the mode's values share a key";
    EXPECT_EQ(mine.size(), 5u + football.Tracks().size()) << "the best, four records and a level a track";
    EXPECT_EQ(football.values.fewestPassesToGoal.Value(), -1) << "no goal yet";
    EXPECT_EQ(football.records.fewestPassesToGoal, &football.values.fewestPassesToGoal);
}

TEST_F(FootballDataTest, TheTracksGrowAndAFirstMatchOrTwoBuysTheFirstLevelOfAny) {
    const FootballData& football = Data().football;
    const int easyGoal = football.tuning.difficulties.front().goalPoints;
    for (const StoredTrack* track : {&football.kickRange, &football.curveAngle, &football.curveTime,
                                     &football.runningSpeed, &football.ballCount}) {
        // Stops the test here, since levels[1] is read below.
        ASSERT_GE(track->levels.size(), 2u);
        for (std::size_t level = 1; level < track->levels.size(); ++level) {
            EXPECT_GT(track->levels[level].value, track->levels[level - 1].value) << track->level.name;
            EXPECT_GT(track->levels[level].cost, track->levels[level - 1].cost) << track->level.name;
        }
        // Level 0 is the starting one, so levels[1] is the first to be bought. If an easy goal
        // paid 50 points, it could cost at most 100.
        EXPECT_LE(track->levels[1].cost, 2 * easyGoal) << track->level.name << ": one goal in each of two matches";
    }
    EXPECT_GE(football.kickRange.levels.front().value, 15) << "the positioning's clamps start at 15 m";
    EXPECT_LE(football.kickRange.levels.back().value, 35);
    EXPECT_GT(football.runningSpeed.levels.front().value, 4.2f) << "ahead of the opponents' pace";
    EXPECT_EQ(football.unlockPrices.size(), 4u);
    EXPECT_EQ(football.unlockPrices.front(), 0);
}

TEST_F(FootballDataTest, EachRowHasItsOpponentTenOutfieldersAndMorePressing) {
    const FootballData& football = Data().football;
    const std::vector<FootballDifficulty>& rows = football.tuning.difficulties;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.front().pressingPlayers, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Compares addresses: the row must point at this data's own opponent, not at an equal
        // copy.
        EXPECT_EQ(rows[i].opponent, &football.opponents[i]);
        EXPECT_EQ(rows[i].stationary + rows[i].chasers + rows[i].anticipators, 10);
        // Neighbouring rows may be equal, but as the first is 0 and the last above 0, the pressing
        // has to rise somewhere.
        if (i > 0) EXPECT_GE(rows[i].pressingPlayers, rows[i - 1].pressingPlayers);
    }
    EXPECT_GT(rows.back().pressingPlayers, 0);
}

TEST_F(FootballDataTest, EveryTaskCountsAReportedTagAndADayDrawsOneOfEachSlot) {
    FootballData& football = Data().football;
    const FootballTags& tags = football.tags;
    // These tags are fixed; the loop below adds the ones that each track reports for its upgrades.
    std::vector<const TaskTypeSO*> reported{&tags.pass,      &tags.goal,   &tags.twoGoals, &tags.threeGoals,
                                            &tags.fourGoals, &tags.finish, &tags.win};
    std::set<const TaskTypeSO*> used;
    for (StoredTrack* track : football.Tracks()) {
        EXPECT_EQ(track->dailyTaskEntity, &football.tasks);
        reported.insert(reported.end(), track->upgradeTaskTypes.begin(), track->upgradeTaskTypes.end());
    }
    std::set<std::string> ids;
    for (const TaskSO& task : football.tasks.allTasks) {
        EXPECT_TRUE(ids.insert(task.PersistenceId()).second) << task.name << " is stored twice";
        EXPECT_TRUE(task.TryGetTargetRange(/*checkSelectionConditions=*/false)) << task.name;
        EXPECT_THAT(task.conditions, IsSubsetOf(reported)) << task.name << " counts a tag that nothing reports";
        used.insert(task.conditions.begin(), task.conditions.end());
    }
    // The subset check above catches a tag that no one reports; this catches a reported tag that
    // no task counts.
    EXPECT_EQ(used, std::set<const TaskTypeSO*>(reported.begin(), reported.end())) << "every tag is some task's";

    football.tasks.Initialize();
    for (int slot = 0; slot < DailyTaskSO::TaskCount; ++slot) {
        const TaskSO* task = football.tasks.GetTask(slot);
        ASSERT_NE(task, nullptr) << slot;
        // The slot's number doubles as the difficulty's enum value, so slot 0 must hold a task of
        // difficulty 0.
        EXPECT_EQ(task->difficulty, static_cast<TaskDifficultyType>(slot));
    }
}

}  // namespace
