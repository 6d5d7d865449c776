/*
 * Checks the tuning and storage data of the zombie mode as the launched game holds it, rather than
 * a copy made for the tests. The fixture launches the game first, and each test then reads the
 * shared data object: its stored values, the pointers handed to a run, the daily tasks, the
 * difficulty rows and the enemy profiles. Most checks compare entries with each other, so numbers
 * can be retuned as long as their order holds. The storage test also wipes and rewrites the
 * preferences.
 */
#include <set>

#include "content/data/game_data.h"
#include "engine/storage/preferences.h"
#include "modes/zombie/run/zombie_run_rules.h"
#include "support/playthrough_test.h"

namespace {

using testing::Contains;
using testing::IsSubsetOf;
using Row = ZombieStageSettings::Difficulty;

// The launch happens in the constructor, so Data() and Prefs() are ready before a test body
// begins.
class ZombieDataTest : public PlaythroughTest {
protected:
    ZombieDataTest() { Launch(); }
};

TEST_F(ZombieDataTest, EveryStoredValueOfTheZombieModeHasAKeyOfItsOwnAndIsInTheSave) {
    ZombieData& zombie = Data().zombie;
    EXPECT_EQ(Data().ModeOf(GameType::Zombie), &zombie);
    // The set starts with the task list's key, which is not among the mode's variables, so a
    // variable that took the same key would be caught too.
    std::set<std::string> keys{zombie.tasks.SaveKey()};
    std::vector<IVariableSO*> mine = zombie.Variables();
    for (IVariableSO* variable : mine) {
        EXPECT_THAT(Data().save.variables, Contains(variable));
        // The cast is to a reference, so a variable that is not an IntSO throws and fails the test
        // instead of being passed over.
        const std::string& key = dynamic_cast<IntSO&>(*variable).name;
        EXPECT_TRUE(key.starts_with("Zombie.")) << key;
        keys.insert(key);
    }
    // A set drops duplicates, so the sizes agree only if no key came twice; the extra one is the
    // task list's key.
    EXPECT_EQ(keys.size(), mine.size() + 1) << "two of the mode's values share a key";
    EXPECT_EQ(mine.size(), 5u + zombie.Tracks().size()) << "five records and a level a track";

    // With the store emptied and only the other values saved, a zombie key found afterwards must
    // have been written by one of them.
    Prefs().DeleteAll();
    for (IVariableSO* variable : Data().save.variables) {
        if (std::ranges::find(mine, variable) == mine.end()) variable->Save();
    }
    Data().fortress.tasks.Initialize();  // which stores the fortress's day
    for (const std::string& key : keys) EXPECT_FALSE(Prefs().HasKey(key)) << key << " is written by another value";
}

TEST_F(ZombieDataTest, TheRunIsHandedEveryTrackRecordAndTaskList) {
    const ZombieData& zombie = Data().zombie;
    const ZombieStageSettings& settings = zombie.settings;
    EXPECT_TRUE(settings.magazines && settings.reloadSeconds && settings.shotRecovery && settings.knifeRecovery &&
                settings.health);
    EXPECT_TRUE(settings.bestKills && settings.bestBlocks && settings.bestScore && settings.totalHeadshots &&
                settings.totalKnifeKills && settings.dailyTasks && settings.levelSettings && settings.vibrationEnabled);
    // Compares addresses, not values: two separate records with equal contents would fail here.
    EXPECT_EQ(settings.bestScore, &zombie.records.bestScore) << "the results screen sets the same best";

    const UpgradeElementSO& knife = *settings.knifeRecovery;
    EXPECT_EQ(knife.GetMaxLevel(), 4);
    EXPECT_FLOAT_EQ(knife.levels.front().value, 0.5f);
    // The maximum level is itself an index, so a maximum of 4 means five entries, 0 to 4, and the
    // loop includes the last.
    for (int level = 0; level <= knife.GetMaxLevel(); ++level) {
        const float swing = ZombieKnifeSwingSeconds(knife.levels[level].value, level, knife.GetMaxLevel(),
                                                    settings.knifeSwingReductionAtMaxUpgrade);
        EXPECT_GE(swing, 0.28f) << "the swing at level " << level;
    }
    // Every heal must stay below the health of the lowest upgrade level, so one reward cannot
    // amount to a full bar even there.
    for (const int heal : settings.healRewards) EXPECT_LT(heal, settings.health->levels.front().value);
}

TEST_F(ZombieDataTest, EveryTaskCountsAReportedTagAndADayDrawsOneOfEachSlot) {
    ZombieData& zombie = Data().zombie;
    const ZombieStageSettings& settings = zombie.settings;
    // Gathers the tags by pointer, so a task's condition matches only if it is the very same tag
    // object and not one that is merely named alike.
    std::vector<const TaskTypeSO*> reported;
    for (const TaskTags* tags : {&settings.killTaskTypes, &settings.headshotTaskTypes, &settings.knifeTaskTypes,
                                 &settings.streetTaskTypes, &settings.sideRouteTaskTypes}) {
        EXPECT_FALSE(tags->empty());
        reported.insert(reported.end(), tags->begin(), tags->end());
    }
    for (StoredTrack* track : zombie.Tracks()) {
        reported.insert(reported.end(), track->upgradeTaskTypes.begin(), track->upgradeTaskTypes.end());
    }

    std::set<std::string> ids;
    for (const TaskSO& task : zombie.tasks.allTasks) {
        // The second member of the insert result is false when the id was already in the set,
        // which is how a repeated id shows.
        EXPECT_TRUE(ids.insert(task.PersistenceId()).second) << task.name << " is stored twice";
        EXPECT_TRUE(task.TryGetTargetRange(/*checkSelectionConditions=*/false)) << task.name;
        EXPECT_THAT(task.conditions, IsSubsetOf(reported)) << task.name << " counts a tag that nothing reports";
    }

    zombie.tasks.Initialize();
    // The slot number doubles as the difficulty's enum value, so reordering either one breaks the
    // match checked below.
    for (int slot = 0; slot < DailyTaskSO::TaskCount; ++slot) {
        const TaskSO* task = zombie.tasks.GetTask(slot);
        ASSERT_NE(task, nullptr) << slot;
        EXPECT_EQ(task->difficulty, static_cast<TaskDifficultyType>(slot));
    }
}

TEST_F(ZombieDataTest, EachDifficultyIsHarderThanTheOneBelowIt) {
    const std::vector<Row>& rows = Data().zombie.settings.difficulties;
    // Stops the test on a wrong count, since front() and back() further down need rows to exist.
    ASSERT_EQ(rows.size(), 4u);
    // Comparing neighbours is enough: strict order carries over, so the last row also exceeds the
    // first.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& easier = rows[i - 1];
        const Row& harder = rows[i];
        SCOPED_TRACE(i);
        EXPECT_LT(easier.enemies, harder.enemies);
        EXPECT_LT(easier.firstStreetEnemies, harder.firstStreetEnemies);
        EXPECT_LT(easier.pace, harder.pace);
        EXPECT_LT(easier.damageMultiplier, harder.damageMultiplier);
        // The two chances are compared as a sum, so one may drop from row to row if the other
        // makes up for it: 0.2 + 0.1 may be followed by 0.15 + 0.2.
        EXPECT_LT(easier.throwerChance + easier.shooterChance, harder.throwerChance + harder.shooterChance);
        EXPECT_LT(easier.maxEnemies, harder.maxEnemies);
        EXPECT_LE(harder.macheteChance + harder.throwerChance, 1);
    }
    EXPECT_LT(rows.front().damageMultiplier, 1) << "Easy bites softly";
    EXPECT_GT(rows.back().damageMultiplier, 1.25f) << "Expert much harder";
}

TEST_F(ZombieDataTest, TheFourKindsFightAsTheyShouldAndPayForTheirDanger) {
    const ZombieData& zombie = Data().zombie;
    // The order must follow the values of ZombieKind, because the index is cast to the enum below,
    // and it must also run from the lowest pay to the highest.
    const ZombieEnemyProfile* kinds[] = {&zombie.biter, &zombie.machete, &zombie.thrower, &zombie.shooter};
    for (int kind = 0; kind < 4; ++kind) {
        const ZombieEnemyProfile& profile = *kinds[kind];
        SCOPED_TRACE(kind);
        EXPECT_EQ(&zombie.Profile(static_cast<ZombieKind>(kind)), &profile);
        EXPECT_EQ(profile.kind, static_cast<ZombieKind>(kind));
        EXPECT_GT(profile.approachSpeed, 0);
        EXPECT_GT(profile.attackInterval, profile.attackDuration);
        EXPECT_GT(profile.damage, 0);
        EXPECT_GT(profile.contactFraction, 0);
        EXPECT_LT(profile.contactFraction, 1);
        EXPECT_GT(profile.attackClipWindow.y, profile.attackClipWindow.x);
        // The first kind has no predecessor, and without the guard the index would be -1.
        if (kind > 0) EXPECT_GT(profile.pointsPerKill, kinds[kind - 1]->pointsPerKill);
    }
    EXPECT_FLOAT_EQ(zombie.biter.range, 1.15f);
    EXPECT_LE(zombie.machete.range, 1.35f);
    EXPECT_GT(zombie.machete.approachSpeed, zombie.biter.approachSpeed);
    EXPECT_GT(zombie.machete.damage, zombie.biter.damage);
    // The tolerance is inclusive, so this range may lie from 12 to 16 and the next from 16 to 20.
    EXPECT_NEAR(zombie.thrower.range, 14, 2);
    EXPECT_NEAR(zombie.shooter.range, 18, 2);
}

}  // namespace
