/*
 * Plays zombie runs by scripted touches and keys and by a bot, and compares what the game recorded
 * and paid with what the run itself reports. A tally of the records is taken before a run ends,
 * and the ended run then tells what that tally must become; coins are read both from the live data
 * and through StoredCoins. The tests cover whole runs with upgrades between them, pausing and
 * leaving, stray input, and the moments around a death. Snapshots have to be taken before the
 * event they are compared with, and a run's numbers before its scene is left.
 */
#include "content/data/game_data.h"
#include "drive/zombie_bot.h"
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "playthroughs/round_test.h"

namespace {

using Phase = ZombieGameplayManager::Phase;

/// The five records of zombie runs, as they stood at one moment.
struct ZombieTally {
    // The values go in by position, so their order must match that of the fields below; swapping
    // two would still compile and would compare the wrong records.
    static ZombieTally Now() {
        const ZombieRecords& records = Data().zombie.records;
        return {records.bestScore.Value(), records.bestKills.Value(), records.bestBlocks.Value(),
                records.totalHeadshots.Value(), records.totalKnifeKills.Value()};
    }

    /// What the records become after `run`.
    ZombieTally After(const ZombieGameplayManager& run) const {
        // A best keeps the larger value and a total adds: with a bestScore of 50 a run of 40
        // leaves 50, while 3 earlier headshots and 2 new ones make 5. Call it on a tally taken
        // before the run ended, or the totals count that run twice.
        return {std::max(bestScore, run.Score()), std::max(bestKills, run.Kills()), std::max(bestBlocks, run.Blocks()),
                totalHeadshots + run.Headshots(), totalKnifeKills + run.KnifeKills()};
    }

    bool operator==(const ZombieTally&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ZombieTally& tally) {
        return out << fmt::format("score {} kills {} streets {} headshots {} knife kills {}", tally.bestScore,
                                  tally.bestKills, tally.bestBlocks, tally.totalHeadshots, tally.totalKnifeKills);
    }

    int bestScore = 0, bestKills = 0, bestBlocks = 0, totalHeadshots = 0, totalKnifeKills = 0;
};

class ZombieRunTest : public RoundTest {
protected:
    // Both helpers need a current run, so tests copy what they want from it before they go to the
    // menu or relaunch.
    static ZombieGameplayManager& Run() { return *CurrentZombieRun(); }
    static ZombieGesture& Surface() { return *Run().hud->controls; }

    /// A run in play, on its first street.
    void StartRun(std::string_view difficulty = "Easy") {
        Launch();
        Play(fmt::format("start Zombie {}\ntap Continue\nwait 1", difficulty));
    }

    /// Lets the bot play on to the next turn, or throws. A bot shoots a sign only once it has seen the crossroads a
    /// while, so that short spells of it walk the street and stop there.
    void PlayToATurn() {
        constexpr double shortSpell = 0.5, spellThatShoots = 0.7;  // seconds
        // The state is looked at only between spells, so a turn that began and finished within one
        // would be missed; that is another reason to keep them short.
        for (double played = 0; Run().State() != Phase::Turning; played += shortSpell) {
            if (played > Driver::patience || Run().HasEnded()) throw std::runtime_error("No turn came.");
            const bool atCrossroads = Run().State() == Phase::Crossroads;
            AutoplayZombie(*driver, atCrossroads ? spellThatShoots : shortSpell, 1, Controls::Phone);
        }
    }

    /// What input may change of a run in play.
    struct Moves {
        int rounds = 0;
        int reserves = 0;
        float knifeReadyAt = 0;
    };
    static Moves Now() { return {Run().Rounds(), Run().Reserves(), Run().KnifeReadyAt()}; }
};

TEST_F(ZombieRunTest, AFreshInstallPlaysARunOnEachDifficultyByInputAloneAndIsPaidExactlyItsScore) {
    Launch();
    Play(R"(until visible "Age Above 18"
            wait 1
            tap "Age Above 18"
            until scene "Main Menu"
            wait 0.5)");
    TakeTheGift();
    Play("tap Zombie\nwait 0.5");
    // References into the data of this launch, used only until the relaunch near the end of the
    // test.
    ZombieData& zombie = Data().zombie;
    DailyTaskSO& tasks = zombie.tasks;
    // Equal bounds leave no choice in how much each task needs. The order matters too: GetTask(0),
    // (1) and (2) are read below as kills, streets and headshots.
    tasks.allTasks = {{.name = "Kills", .conditions = {&zombie.tags.kill}, .numberNeedMinMax = {5000, 5000}},
                      {.name = "Streets",
                       .difficulty = TaskDifficultyType::Medium,
                       .conditions = {&zombie.tags.street},
                       .numberNeedMinMax = {5000, 5000}},
                      {.name = "Heads",
                       .difficulty = TaskDifficultyType::Hard,
                       .conditions = {&zombie.tags.headshot},
                       .numberNeedMinMax = {5000, 5000}}};
    tasks.GenerateNewTasksForToday();

    // Between runs the window sells one level of health, then one of magazines, and so on; the next run carries it.
    struct Upgrade {
        const char* button;
        // The game's own track, read after each purchase, while `level` counts the purchases that
        // the test expects it to show.
        StoredTrack& track;
        int level = 0;
    };
    Upgrade upgrades[] = {{"Health/Buy", zombie.health}, {"Magazines/Buy", zombie.magazines}};
    // Sums over the runs so far, because a task's counter carries on from one run to the next
    // while the run's own numbers start afresh.
    int kills = 0, streets = 0, heads = 0, runs = 0, mostStreets = 0;
    for (const char* difficulty : {"Easy", "Normal", "Hard", "Expert"}) {
        Play(fmt::format("tap {}\nwait 0.5", difficulty));
        if (IsVisible("Unlock")) {
            const int balance = Data().coins.Value();
            Play("tap Unlock\nuntil visible Play\nwait 0.5");
            // `runs` counts the finished runs, so here it is also the index of the difficulty: 0
            // for Easy, 1 for Normal.
            EXPECT_EQ(balance - Data().coins.Value(), zombie.unlockPrices[runs]) << difficulty;
        }
        // Read after any unlocking, so that the later difference holds the run's pay and not the
        // price of the difficulty.
        const int coins = Data().coins.Value();
        const ZombieTally before = ZombieTally::Now();
        Play(
            "tap Play\nuntil scene Zombie\nuntil visible Start\nwait 0.5\ntap Start\nuntil visible Continue\nwait 0.5");
        Play("tap Continue\nwait 0.5");
        EXPECT_EQ(Run().State(), Phase::Street) << difficulty;
        // The expected levels of health and magazines are 0 and 0 in the first run, then 1 and 0,
        // 1 and 1, and 2 and 1 in the fourth.
        EXPECT_EQ(Run().MaxHealth(), zombie.health.levels[upgrades[0].level].value) << difficulty;
        EXPECT_EQ(Run().Health(), Run().MaxHealth()) << difficulty;
        EXPECT_EQ(Run().MagazineCount(), zombie.magazines.levels[upgrades[1].level].value) << difficulty;

        const BotResult result = AutoplayZombie(*driver, Driver::patience, casualSkill, Controls::Phone);
        ASSERT_TRUE(result.ended) << difficulty;
        EXPECT_EQ(result.score, Run().Score()) << difficulty;
        kills += Run().Kills();
        streets += Run().Blocks();
        heads += Run().Headshots();
        EXPECT_GE(Run().Blocks(), 1) << difficulty << " never reached a crossroads.";
        mostStreets = std::max(mostStreets, Run().Blocks());
        ++runs;
        // The records must be right as soon as the bot's run has ended; the coins are compared
        // only after the six seconds that follow.
        EXPECT_EQ(ZombieTally::Now(), before.After(Run())) << difficulty;
        Play("wait 6");
        ExpectLabelsFit();
        EXPECT_EQ(Data().coins.Value() - coins, result.score) << difficulty;
        EXPECT_EQ(StoredCoins() - coins, result.score) << difficulty;
        EXPECT_EQ(tasks.GetTask(0)->currentNumber, kills) << difficulty;
        EXPECT_EQ(tasks.GetTask(1)->currentNumber, streets) << difficulty;
        EXPECT_EQ(tasks.GetTask(2)->currentNumber, heads) << difficulty;
        const ZombieTally records = ZombieTally::Now();
        Play("tap Exit\nuntil scene \"Main Menu\"\nwait 0.5");

        // `runs` has already been raised, hence the minus one: runs 1 and 3 pick index 0, health,
        // and runs 2 and 4 pick index 1, magazines.
        Upgrade& upgrade = upgrades[(runs - 1) % std::size(upgrades)];
        const int balance = Data().coins.Value();
        Play(fmt::format("tap Upgrades\nwait 0.5\ntap {}\nwait 3\ntap Close\nwait 0.5", upgrade.button));
        ++upgrade.level;
        EXPECT_EQ(upgrade.track.GetLevel(), upgrade.level) << difficulty;
        // A level's cost is the price of reaching it, so `level` is raised first: the first
        // purchase is compared with levels[1].cost.
        EXPECT_EQ(balance - Data().coins.Value(), upgrade.track.levels[upgrade.level].cost) << difficulty;
        EXPECT_EQ(ZombieTally::Now(), records) << "The menu moved the records after " << difficulty;
    }
    EXPECT_GE(mostStreets, 2) << "No run got past two crossroads.";
    EXPECT_GT(ZombieTally::Now().totalKnifeKills, 0) << "The knife never killed.";
    const ZombieTally records = ZombieTally::Now();
    const int coins = Data().coins.Value();
    // Launched again with the same data folder, so what is read from here on has to come from what
    // the first launch saved.
    Launch();
    EXPECT_EQ(ZombieTally::Now(), records);
    EXPECT_EQ(Data().coins.Value(), coins);
    // The relaunched game has data of its own: the tracks are found again.
    EXPECT_EQ(Data().zombie.health.GetLevel(), upgrades[0].level);
    EXPECT_EQ(Data().zombie.magazines.GetLevel(), upgrades[1].level);
}

TEST_F(ZombieRunTest, ARunPausesByItsButtonStandsStillResumesAndLeavingFromThePausePaysNothing) {
    StartRun();
    // Long enough to have a score worth losing, yet the run must still be going on; the two
    // assertions below stop the test if either fails.
    AutoplayZombie(*driver, 25, 1, Controls::Phone);
    ASSERT_FALSE(Run().HasEnded());
    ASSERT_GT(Run().Score(), 0) << "The bot scored nothing to leave behind.";
    const int coins = Data().coins.Value();
    const int stored = StoredCoins();
    const ZombieTally records = ZombieTally::Now();

    Play("tap Pause\nwait 0.5");
    EXPECT_TRUE(Run().IsPaused());
    EXPECT_EQ(Time().scale, 0);
    EXPECT_TRUE(IsVisible("Resume"));
    // Nothing moves under the pause menu, and no finger on it reaches the street.
    const Vec3 at = Run().Track().Position();
    const float health = Run().Health();
    const Moves moves = Now();
    // A tap and then a sideways drag, both in the middle of the paused screen. Unchanged rounds
    // show that no shot went off, and an unchanged knifeReadyAt that no swing did.
    Play("wait 2\ndown 540 400\nup 540 400\ndown 540 400\nmove 1000 400\nup 1000 400\nwait 1");
    EXPECT_EQ(Run().Track().Position(), at);
    EXPECT_EQ(Run().Health(), health);
    EXPECT_EQ(Now().rounds, moves.rounds);
    EXPECT_EQ(Now().knifeReadyAt, moves.knifeReadyAt);
    Play("tap Resume\nwait 0.5");
    EXPECT_FALSE(Run().IsPaused());
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(Run().IsPlaying());

    // Copied now, since the run is gone once the main menu is open.
    const int score = Run().Score();
    Play("tap Pause\nwait 0.5\ntap Exit\nuntil scene \"Main Menu\"\nwait 1");
    EXPECT_GT(score, 0);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Data().coins.Value(), coins);
    EXPECT_EQ(StoredCoins(), stored);
    EXPECT_EQ(ZombieTally::Now(), records);
    // The relaunch shows that the abandoned run left nothing in the saved data either.
    Launch();
    EXPECT_EQ(ZombieTally::Now(), records);
    EXPECT_EQ(Data().coins.Value(), coins);
}

TEST_F(ZombieRunTest, NoStrayInputShootsOrKnifesOutOfTurnLeavesTheAimHeldOrStopsTheNextTap) {
    struct Case {
        const char* when;
        const char* input;
        const char* after = "";  // once the run goes on
    };
    // Each of these is released, lost or ignored before the run goes on; none is a shot or a swing.
    const Case cases[] = {
        {"briefing",
         "down 540 900\nup 540 900\ndown 540 900\nmove 1000 900\nup 1000 900\ndown 540 900\nwait 1\nup 540 900"},
        {"briefing", "down 540 900\nwait 0.8\nfocus off\nwait 0.3\nfocus on\nup 540 900"},
        {"briefing", "down 540 900 1\nwait 0.8", "wait 0.5\nup 540 900 1"},
        {"pause", "down 540 900\nwait 0.8\nup 540 900\ndown 540 900\nmove 1000 900\nup 1000 900"},
        {"pause", "down 540 900 1\ndown 300 900 2\nmove 1000 900 2\nup 1000 900 2\nwait 0.8", "up 540 900 1"},
        {"turn", "down 540 900\nup 540 900\ndown 540 900\nmove 0 900\nup 0 900\ndown 540 900\nwait 0.8\nup 540 900"},
        {"street", "down 540 900\nwait 0.8\nmove 540 -300\nup 540 -300"},
        {"street", "down 540 900\nwait 0.8\nfocus off\nwait 0.5\nfocus on\nup 540 900"},
        {"street", "down 540 900\nwait 0.8\nmove 2000 900\nfocus off\nfocus on"},
        {"street", "down 540 900 1\nwait 0.8\ntap Pause\nwait 0.5\nup 540 900 1\ntap Resume"},
    };
    // A shot or a swing, as it begins.
    int actions = 0;
    // The action seen on the previous frame. Only a change into Firing or Slashing counts, so
    // Ready, Firing, Firing, Ready adds one, however many frames the shot lasts.
    auto last = ZombieGameplayManager::Action::Ready;
    int tapsAfter = 0;
    for (const Case& c : cases) {
        const std::string_view when = c.when;
        SCOPED_TRACE(c.input);
        StartRun();
        driver->afterFrame = [&] {
            // There may be no run while scenes change, as when a briefing is started anew; such a
            // frame counts as Ready.
            const auto run = CurrentZombieRun();
            const auto now = run ? run->CurrentAction() : ZombieGameplayManager::Action::Ready;
            using enum ZombieGameplayManager::Action;
            actions += (now == Firing || now == Slashing) && now != last;
            last = now;
        };
        // StartRun has already tapped Continue, so the briefing cases start once more and stay on
        // the briefing.
        if (when == "briefing") Play("start Zombie Easy\nwait 0.5");
        if (when == "pause") Play("tap Pause\nwait 0.5");
        if (when == "turn") PlayToATurn();
        if (when == "street") Play("wait 1");
        // Reset only after the preparation, because the bot that plays to a turn fires shots of
        // its own.
        actions = 0;
        Play(c.input);
        if (when == "pause") {
            EXPECT_TRUE(Run().IsPaused());
            Play("tap Resume");
        } else if (when == "briefing") {
            EXPECT_EQ(Run().State(), Phase::Briefing);
            Play("tap Continue");
        }
        // For the cases that hold a finger down across Continue or Resume, this lifts it once the
        // run is going again, which must not fire either.
        Play(c.after);
        Play("wait 0.3");
        EXPECT_EQ(actions, 0);
        EXPECT_FALSE(Surface().HoldingAim());
        EXPECT_FALSE(Run().HasEnded());

        // A tap in play is one shot again.
        Play("wait 1");
        // The tap is tried only where it can be a shot: on the street, with the avatar free to act
        // and a round loaded. A case that ends elsewhere, such as at a crossroads, skips it.
        if (Run().State() == Phase::Street && Run().CanAct() && Run().Rounds() > 0) {
            const int rounds = Run().Rounds();
            Play("down 540 900\nup 540 900\nwait 0.1");
            EXPECT_EQ(actions, 1);
            EXPECT_EQ(Run().Rounds(), rounds - 1);
            ++tapsAfter;
        }
        // The callback refers to locals of this test, so it must not outlive them.
        driver->afterFrame = nullptr;
    }
    // With ten cases at least five must have made the closing tap, so the condition above cannot
    // quietly skip nearly all of them.
    EXPECT_GE(tapsAfter, std::ssize(cases) / 2);
}

TEST_F(ZombieRunTest, TheDeathAndTheResultsPayOnceWhateverIsPressedFocusedOrResizedAroundThem) {
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "resized" : "as it was");
        StartRun();
        AutoplayZombie(*driver, 20, 1, Controls::Phone);
        ASSERT_FALSE(Run().HasEnded());
        if (resized) {
            // As a window on a desktop does: the screen grows taller under the run.
            driver->GetWorld().screenSize = {World::screenWidth, 2200};
            Play("down 540 1500\nwait 0.05\nup 540 1500\nwait 1\nkey down D\nwait 0.3\nkey up D\nwait 1.5");
        }
        // Taken after the bot and the resizing but before the death, so that the differences below
        // belong to the end of the run alone.
        const int coins = Data().coins.Value();
        const ZombieTally records = ZombieTally::Now();
        // Fingers on the street, two at once, held as the end comes, one released off the window, and the phone put
        // away through the fall.
        Play("down 540 900\ndown 300 300 1\nwait 0.3");
        // Ends the run by a direct call, so that the death falls exactly while both fingers are
        // down.
        Run().Hurt(1e6f);
        ASSERT_TRUE(Run().HasEnded());
        const int score = Run().Score();
        Play("move 1000 900\nfocus off\nwait 0.5\nfocus on\nup 1000 -50\nup 300 300 1\nwait 0.5");
        Play("down 540 900\nmove 0 900\nup 0 900\nkey down Space\nkey up Space\nkey down Escape\nkey up Escape");
        EXPECT_FALSE(Surface().HoldingAim());
        // The totals are what would betray a run booked twice: a best stays the same when it is
        // taken again, but headshots and knife kills would be added a second time.
        EXPECT_EQ(ZombieTally::Now(), records.After(Run()));
        Play("until visible Exit\ndown 540 900\nup 540 900\nfocus off\nfocus on\nwait 6");
        EXPECT_EQ(Data().coins.Value() - coins, score);
        EXPECT_EQ(StoredCoins() - coins, score);
        EXPECT_EQ(ZombieTally::Now(), records.After(Run()));
        // Restart leaves the results for a new briefing, and that way out must not pay the score
        // again.
        Play("tap Restart\nuntil visible Continue");
        EXPECT_EQ(Data().coins.Value() - coins, score);
    }
}

}  // namespace
