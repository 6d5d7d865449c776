/*
 * Drives the tank mode from the menu to the results with taps, keys and a bot, and checks lanes,
 * shells, run states and payment. Payment is checked as a difference: the balance is read before a
 * step and compared afterwards, both in memory and in the preferences on disk. Tests of input and
 * offers first switch the spawners off, so that nothing on the road disturbs the counts. The
 * helpers look up the current run at each call, because launching or restarting replaces it.
 */
#include "content/data/game_data.h"
#include "drive/tank_bot.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_score_system.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "playthroughs/round_test.h"

namespace {

using namespace Tulvarin::TankMode;

class TankRunTest : public RoundTest {
protected:
    // Valid while a tank scene is loaded. Call it afresh after a launch or restart rather than
    // keeping the reference.
    static TankGameplayManager& Run() { return *TankGameplayManager::Instance; }
    static TankWeaponController& Weapons() { return *Run().weapons; }
    static int Lane() { return Run().motor->Lane(); }

    /// A run in play on an empty road.
    void StartQuietRun(std::string_view difficulty = "Normal") {
        Launch();
        Play(fmt::format("start Tank {}", difficulty));
        // The spawners exist once the scene is loaded, and the run begins with Continue, so they
        // have to be switched off between the two.
        for (const auto& spawner : World::Current().FindAll<TankLevelSpawner>()) spawner->spawningEnabled = false;
        Play("tap Continue\nwait 1");
    }
};

TEST_F(TankRunTest, AFreshInstallDrivesARunOnEachDifficultyByInputAloneAndIsPaidExactlyItsScore) {
    Launch();
    if (!HasTheRoadsEnemies()) GTEST_SKIP() << "The road's enemies have no templates yet.";
    Play(R"(until visible "Age Above 18"
            wait 1
            tap "Age Above 18"
            until scene "Main Menu"
            wait 0.5)");
    TakeTheGift();
    Play("tap Tank\nwait 0.5");
    DailyTaskSO& tasks = Data().tank.tasks;
    // Equal bounds fix how much each task asks for. Four runs cannot complete a task of 50, so its
    // counter can be compared with a plain count of runs. The tasks are drawn anew afterwards,
    // because the earlier ones came from the old list.
    tasks.allTasks = {{.name = "Kills", .conditions = {&Data().tank.tags.kill}, .numberNeedMinMax = {5000, 5000}},
                      {.name = "Runs",
                       .difficulty = TaskDifficultyType::Medium,
                       .conditions = {&Data().tank.tags.runEnd},
                       .numberNeedMinMax = {50, 50}}};
    tasks.GenerateNewTasksForToday();

    const auto& shellLevels = Data().tank.shellCapacity.levels;
    int best = 0, kills = 0, runs = 0, shellLevel = 0;
    for (const char* difficulty : {"Easy", "Normal", "Hard", "Expert"}) {
        Play(fmt::format("tap {}\nwait 0.5", difficulty));
        if (IsVisible("Unlock")) {
            const int balance = Data().coins.Value();
            Play("tap Unlock\nuntil visible Play\nwait 0.5");
            // Runs counts the finished runs, so here it is also the index of the difficulty: 0 for
            // Easy, 1 for Normal.
            EXPECT_EQ(balance - Data().coins.Value(), Data().tank.unlockPrices[runs]) << difficulty;
        }
        // Read after the unlocking, so that its price does not count against what the run earns.
        const int coins = Data().coins.Value();
        Play("tap Play\nuntil scene Tank\nuntil visible Start\nwait 0.5\ntap Start\nuntil visible Continue\nwait 0.5");
        Play("tap Continue\nwait 0.5");
        EXPECT_EQ(Weapons().MaxShells(), shellLevels[shellLevel].value) << difficulty;
        EXPECT_EQ(Weapons().Shells(), shellLevels[shellLevel].value) << difficulty;
        const BotResult result = AutoplayTank(*driver, Driver::patience, casualSkill, Controls::Phone);
        ASSERT_TRUE(result.ended) << difficulty;
        // The kills belong to the run in this scene, so they are added up before Exit leaves it.
        kills += Run().Kills();
        ++runs;
        Play("wait 6");
        ExpectLabelsFit();
        // The results get six seconds to pay out. The balance in memory and the one on disk must
        // both have grown by exactly the score.
        EXPECT_EQ(Data().coins.Value() - coins, result.score) << difficulty;
        EXPECT_EQ(StoredCoins() - coins, result.score) << difficulty;
        best = std::max(best, result.score);
        // The record keeps the highest score: after 300 and then 200 it still reads 300. The task
        // counters below add up over the runs instead.
        EXPECT_EQ(Data().tank.records.score.Value(), best) << difficulty;
        EXPECT_EQ(tasks.GetTask(0)->currentNumber, kills) << difficulty;
        EXPECT_EQ(tasks.GetTask(1)->currentNumber, runs) << difficulty;
        Play("tap Exit\nuntil scene \"Main Menu\"\nwait 0.5");

        // One more level of shells, which the next run loads.
        const int balance = Data().coins.Value();
        Play("tap Upgrades\nwait 0.5\ntap Shells/Buy\nwait 3\ntap Close\nwait 0.5");
        // The cost is stored with the level that is bought, so the first purchase goes from 0 to 1
        // and pays levels[1].cost. Four purchases need at least five levels in the table.
        ++shellLevel;
        EXPECT_EQ(Data().tank.shellCapacity.GetLevel(), shellLevel) << difficulty;
        EXPECT_EQ(balance - Data().coins.Value(), shellLevels[shellLevel].cost) << difficulty;
    }
    // A best of zero would let the comparison after the relaunch pass without anything having been
    // saved. The second launch has to read both values back from storage.
    EXPECT_GT(best, 0);
    Launch();
    EXPECT_EQ(Data().tank.records.score.Value(), best);
    EXPECT_EQ(Data().tank.shellCapacity.GetLevel(), shellLevel);
}

TEST_F(TankRunTest, ARunPausesRunsDryIsBoughtShellsOnceByCoinsAndOnceByAnAdAndIsPaidItsScore) {
    Launch();
    if (!HasTheRoadsEnemies()) GTEST_SKIP() << "The road's enemies have no templates yet.";
    Play("until visible \"Age Above 18\"\nwait 1\ntap \"Age Above 18\"\nuntil scene \"Main Menu\"\nwait 0.5");
    TakeTheGift();
    Play("tap Tank\nwait 0.5\ntap Easy\ntap Play\nuntil scene Tank\nuntil visible Start\nwait 0.5\ntap Start");
    Play("until visible Continue");
    // The road stays empty until the offers are through; the bot ends the run among enemies after them.
    const auto spawners = World::Current().FindAll<TankLevelSpawner>();
    // The list is kept, because the same spawners are switched on again for the bot. No scene is
    // loaded in between, so they are still the ones on the road.
    for (const auto& spawner : spawners) spawner->spawningEnabled = false;
    Play("tap Continue\nwait 1");

    const auto expectState = [&](TankGameState state, float timeScale, const char* after) {
        EXPECT_EQ(Run().State(), state) << after;
        EXPECT_EQ(Time().scale, timeScale) << after;
    };
    Play("tap Pause\nwait 0.5");
    expectState(TankGameState::Paused, 0, "the pause button");
    Play("tap Resume\nwait 0.5");
    expectState(TankGameState::Playing, 1, "resume");
    Play("key down Escape\nkey up Escape\nwait 0.5");
    expectState(TankGameState::Paused, 0, "Escape");
    Play("key down Escape\nkey up Escape\nwait 0.5");
    expectState(TankGameState::Playing, 1, "Escape again");

    const int full = Weapons().MaxShells();
    // The shots are counted from a full load, so a shell lost during the pauses would show here.
    ASSERT_EQ(Weapons().Shells(), full);
    // Each tap on the road fires a shell once the cannon has reloaded; the one after the last opens the offer.
    const auto runDry = [&] {
        // Five taps more than the load leave room for one that comes too early, and the bound ends
        // the loop if the offer stays away. With 10 shells that is at most 15 taps.
        for (int shot = 0; shot < full + 5 && !IsVisible("Pay"); ++shot) {
            Play(fmt::format("down 540 500\nup 540 500\nwait {}",
                             Data().tank.shellReload.GetCurrentLevelValue() + 0.3f));
        }
        ASSERT_TRUE(IsVisible("Pay"));
        EXPECT_EQ(Weapons().Shells(), 0);
        expectState(TankGameState::NoAmmo, 0, "running dry");
    };

    runDry();
    ExpectLabelsFit();
    const int balance = Data().coins.Value();
    // The price is read from the offer itself while it is open, so the test does not depend on a
    // fixed amount.
    const int price = World::Current().FindAll<UINoBulletEnd>().at(0)->GetPrice();
    EXPECT_GT(price, 0);
    Play("tap Pay\nuntil visible Pause\nwait 3");
    EXPECT_EQ(balance - Data().coins.Value(), price);
    EXPECT_EQ(Weapons().Shells(), full);
    expectState(TankGameState::Playing, 1, "paying");

    runDry();
    Play("tap \"Watch Ad\"\nuntil visible Pause\nwait 3");
    // The ad gives 5 shells, whatever the full load is, and takes no coins; paying filled the tank
    // up.
    EXPECT_EQ(Weapons().Shells(), 5);
    EXPECT_EQ(Data().coins.Value(), balance - price);
    expectState(TankGameState::Playing, 1, "the ad");

    for (const auto& spawner : spawners) spawner->spawningEnabled = true;
    // Taken after the purchase, so the difference at the end is the score alone.
    const int coins = Data().coins.Value();
    const BotResult result = AutoplayTank(*driver, Driver::patience, casualSkill, Controls::Phone);
    ASSERT_TRUE(result.ended);
    Play("wait 6");
    EXPECT_EQ(Data().coins.Value() - coins, result.score);
    EXPECT_EQ(StoredCoins() - coins, result.score);
    Play("tap Exit\nuntil scene \"Main Menu\"");
}

TEST_F(TankRunTest, APressAndReleaseInOneFrameIsATapAndAStillHoldFiresTheGunsUntilItLifts) {
    StartQuietRun();
    const int shells = Weapons().Shells();
    // With no wait between them, down and up arrive in the same frame, and the tap must still fire
    // exactly one shell.
    Play("down 540 500\nup 540 500\nwait 0.5");
    EXPECT_EQ(Weapons().Shells(), shells - 1);

    // The pause gives the cannon time to reload, so a shell wrongly fired by the hold or its
    // release would show in the last count.
    Play("wait 3\ndown 540 500\nwait 0.6");
    EXPECT_TRUE(Weapons().SmallGunHeld());
    EXPECT_GT(Weapons().SmallBulletsFired(), 0);
    Play("up 540 500\nwait 0.5");
    EXPECT_FALSE(Weapons().SmallGunHeld());
    EXPECT_EQ(Weapons().Shells(), shells - 1);
}

TEST_F(TankRunTest, NoStrayInputChangesLaneTwiceFiresTwiceOrLeavesAGunFiring) {
    // One input and what it may change. The text in when chooses the state it meets: a briefing, a
    // lane change under way, or plain play.
    struct Case {
        const char* when;
        const char* input;
        int laneShift;  // lanes to the right
        int shells;
    };
    // A swipe needs some 60 units across, of the 1080 of the screen.
    const Case cases[] = {
        {"briefing", "down 540 500\nmove 800 500\nup 800 500\ndown 540 500\nup 540 500\ndown 540 500", 0, 0},
        {"briefing", "key down Space\nkey up Space\nkey down Right\nkey up Right\nkey down Left Ctrl", 0, 0},
        {"changing lane", "down 540 500\nmove 900 500\nwait 0.1\nmove 100 500\nwait 0.1\nup 100 500", 1, 0},
        {"changing lane", "down 540 500\nup 540 500", 0, 1},
        {"play", "down 540 500 1\ndown 300 500 2\nmove 800 500 2\nmove 0 500 1\nup 0 500 1\nup 800 500 2", -1, 0},
        {"play", "down 540 500\nmove 540 -400\nup 540 -400", 0, 0},
        {"play", "down 540 500\nwait 0.5\nmove 540 3000\nup 540 3000", 0, 0},
        {"play", "down 540 500\nmove 2000 500\nup 2000 500", 1, 0},
        {"play", "down 540 500\nwait 0.6\nfocus off\nwait 0.5\nfocus on\nup 540 500", 0, 0},
        {"play", "key down Left Ctrl\nwait 0.3\nfocus off\nfocus on", 0, 0},
    };
    // Lane() reports the new lane as soon as the change begins, so shifts count from there. In the
    // first lane-changing case the swipe to 900 gives +1, and the way back to 100 under the same
    // finger adds nothing.
    for (const Case& c : cases) {
        const std::string_view when = c.when;
        StartQuietRun();
        // Loads the scene again and leaves out Continue, so the presses meet a run that has not
        // begun.
        if (when == "briefing") Play("start Tank Normal");
        if (when == "changing lane") Play("key down Left\nkey up Left\nwait 0.1");
        const int lane = Lane();
        const int shells = Weapons().ShellsFired();
        Play(c.input);
        // Gives a delayed shot or lane change time to come through before the counts are compared.
        Play("wait 1.5");
        EXPECT_EQ(Lane() - lane, c.laneShift) << c.input;
        EXPECT_EQ(Weapons().ShellsFired() - shells, c.shells) << c.input;
        EXPECT_FALSE(Weapons().SmallGunHeld()) << c.input;
        // Checks both ways: presses must not start a run out of its briefing, nor send a run in
        // play back to it.
        EXPECT_EQ(Run().State() == TankGameState::Briefing, when == "briefing") << c.input;
        EXPECT_FALSE(Run().HasEnded()) << c.input;
        // Some cases leave Left Ctrl down. It is lifted after the checks, because the gun has to
        // be silent while the key is still held.
        Play("key up Left Ctrl");
    }
}

TEST_F(TankRunTest, TheResultsPayOnceWhateverIsPressedFocusedOrResizedAroundThem) {
    for (const bool resized : {false, true}) {
        StartQuietRun("Easy");
        if (resized) {
            // As a window on a desktop does: the screen grows taller under the run.
            driver->GetWorld().screenSize = {World::screenWidth, 2200};
            // A tap and a lane change after the resize put the input through the new height before
            // the run ends.
            Play("down 540 1500\nwait 0.05\nup 540 1500\nwait 1\nkey down Right\nkey up Right\nwait 1.5");
        }
        // The 30 is the whole pay of this run; the 20 does not enter it. The balance is read
        // before the damage, which is large enough to end the run at once.
        Run().scoreSystem->EnemyKilled(30, 20, TankEnemyKind::Soldier);
        const int coins = Data().coins.Value();
        Run().health->Damage(1e6f, /*hitFeedback=*/true, /*resetStreak=*/true);
        // Fingers on the wreck, two at once, a release off the window and the phone put away as the end comes.
        Play("down 540 500\ndown 300 300 1\nfocus off\nwait 0.3\nfocus on\nup 540 -50\nup 300 300 1\nwait 0.2");
        Play("until visible Exit\ndown 540 500\nup 540 500\nkey down Space\nkey up Space\nwait 6");
        // A second payment would make this 60. The presses on the road and on Space came while the
        // results were up.
        EXPECT_EQ(Data().coins.Value() - coins, 30) << resized;
        EXPECT_EQ(StoredCoins() - coins, 30) << resized;
        EXPECT_FALSE(Weapons().SmallGunHeld()) << resized;
        // Restarting leaves the results by another way than Exit, and it must not pay the same
        // score again.
        Play("tap Restart\nuntil visible Continue");
        EXPECT_EQ(Data().coins.Value() - coins, 30) << resized;
    }
}

}  // namespace
