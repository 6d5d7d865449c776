#include "content/data/game_data.h"
#include "drive/football_bot.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "playthroughs/round_test.h"

namespace {

using Phase = FootballGameplayManager::Phase;

/// The best score and the four football records, as they stood at one moment.
struct FootballTally {
    static FootballTally Now() {
        const FootballRecordValues& values = Data().football.values;
        return {values.bestScore.Value(), values.mostPasses.Value(), values.fewestPassesToGoal.Value(),
                values.longestGoalStreak.Value(), values.fastestGoal.Value()};
    }

    bool operator==(const FootballTally&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FootballTally& tally) {
        return out << fmt::format("score {} most passes {} fewest {} streak {} fastest {}", tally.bestScore,
                                  tally.mostPasses, tally.fewestPasses, tally.longestStreak, tally.fastestGoal);
    }

    int bestScore = 0, mostPasses = 0, fewestPasses = -1, longestStreak = 0;
    float fastestGoal = 0;
};

/// What the match was at the moment of one of Iran's goals.
struct Goal {
    int passes = 0;
    int streak = 0;
    float seconds = 0;
};

class FootballMatchTest : public RoundTest {
protected:
    static FootballGameplayManager& Match() { return *CurrentFootballMatch(); }

    /// Notes each of Iran's goals as it is scored, and each kick as it begins, from the next frame on.
    void WatchTheMatch() {
        lastGoals = 0;
        lastPhase = Phase::Briefing;
        driver->afterFrame = [this] {
            const auto match = CurrentFootballMatch();
            if (!match) return;
            if (match->goals > lastGoals) {
                goals.push_back({match->attackPasses, match->multiplier - 1,
                                 FootballGameplayManager::Now() - match->attackStartedAt});
            }
            kicks += match->State() == Phase::Windup && lastPhase != Phase::Windup;
            lastGoals = match->goals;
            lastPhase = match->State();
        };
    }

    /// A match in play, its briefing left.
    void StartMatch(std::string_view difficulty = "Easy") {
        Launch();
        Play(fmt::format("start Football {}\nwait 0.5\ntap Continue\nwait 0.5", difficulty));
        WatchTheMatch();
    }

    /// Runs the match until Iran holds the ball and may kick, or throws.
    void WaitForPossession() {
        for (double waited = 0; !(Match().State() == Phase::Possession && Match().owner); waited += 0.1) {
            if (waited > 30 || Match().HasEnded()) throw std::runtime_error("Iran never got the ball.");
            Play("wait 0.1");
        }
    }

    void WaitFor(Phase phase) {
        for (double waited = 0; Match().State() != phase; waited += 1.0 / 60) {
            if (waited > 30 || Match().HasEnded()) throw std::runtime_error("The match never reached that phase.");
            Play("wait 0.016");
        }
    }

    std::vector<Goal> goals;
    int kicks = 0;

private:
    int lastGoals = 0;
    Phase lastPhase = Phase::Briefing;
};

/// What the records become after a match's `goals`, by the rule that each goal applies.
FootballTally After(FootballTally tally, std::span<const Goal> goals, int score) {
    tally.bestScore = std::max(tally.bestScore, score);
    for (const Goal& goal : goals) {
        tally.mostPasses = std::max(tally.mostPasses, goal.passes);
        if (tally.fewestPasses < 0 || goal.passes < tally.fewestPasses) tally.fewestPasses = goal.passes;
        tally.longestStreak = std::max(tally.longestStreak, goal.streak);
        if (goal.seconds > 0 && (tally.fastestGoal <= 0 || goal.seconds < tally.fastestGoal)) {
            tally.fastestGoal = goal.seconds;
        }
    }
    return tally;
}

void ExpectSameRecords(const FootballTally& actual, const FootballTally& expected, std::string_view when) {
    EXPECT_EQ(actual.bestScore, expected.bestScore) << when;
    EXPECT_EQ(actual.mostPasses, expected.mostPasses) << when;
    EXPECT_EQ(actual.fewestPasses, expected.fewestPasses) << when;
    EXPECT_EQ(actual.longestStreak, expected.longestStreak) << when;
    // A goal is noted after its frame, whose clock is the one the match timed it by.
    EXPECT_NEAR(actual.fastestGoal, expected.fastestGoal, 1e-3f) << when;
}

TEST_F(FootballMatchTest, AFreshInstallPlaysAMatchOnEachDifficultyByInputAloneAndIsPaidExactlyItsScore) {
    Launch();
    Play(R"(until visible "Age Above 18"
            wait 1
            tap "Age Above 18"
            until scene "Main Menu"
            wait 0.5)");
    TakeTheGift();
    Play("tap Football\nwait 0.5");
    FootballData& football = Data().football;
    DailyTaskSO& tasks = football.tasks;

    // Between matches the window sells one level of the kick's reach, then one of Iran's pace; the next match reads
    // it.
    struct Upgrade {
        const char* button;
        StoredTrack& track;
        float (FootballGameplayManager::*value)() const;
        int level = 0;
    };
    Upgrade upgrades[] = {{"Kick Range/Buy", football.kickRange, &FootballGameplayManager::Range},
                          {"Running Speed/Buy", football.runningSpeed, &FootballGameplayManager::FriendlyPace}};
    int matches = 0, allGoals = 0;
    for (const char* difficulty : {"Easy", "Normal", "Hard", "Expert"}) {
        // Each match counts its passes and goals, and either its end or its win, on tasks that cannot be finished.
        const bool countsWins = matches % 2 == 1;
        tasks.allTasks = {{.name = "Passes", .conditions = {&football.tags.pass}, .numberNeedMinMax = {5000, 5000}},
                          {.name = "Goals",
                           .difficulty = TaskDifficultyType::Medium,
                           .conditions = {&football.tags.goal},
                           .numberNeedMinMax = {5000, 5000}},
                          {.name = "Ends",
                           .difficulty = TaskDifficultyType::Hard,
                           .conditions = {countsWins ? &football.tags.win : &football.tags.finish},
                           .numberNeedMinMax = {5000, 5000}}};
        tasks.GenerateNewTasksForToday();

        Play(fmt::format("tap {}\nwait 0.5", difficulty));
        if (IsVisible("Unlock")) {
            const int balance = Data().coins.Value();
            Play("tap Unlock\nuntil visible Play\nwait 0.5");
            EXPECT_EQ(balance - Data().coins.Value(), football.unlockPrices[matches]) << difficulty;
        }
        const int coins = Data().coins.Value();
        const FootballTally before = FootballTally::Now();
        Play("tap Play\nuntil scene Football\nuntil visible Start\nwait 0.5\ntap Start\nuntil visible Continue");
        Play("wait 0.5\ntap Continue\nwait 0.5");
        EXPECT_EQ(Match().State(), Phase::Possession) << difficulty;
        EXPECT_EQ(Match().Opponent(), &football.opponents[matches]) << difficulty;
        for (const Upgrade& upgrade : upgrades) {
            EXPECT_EQ((Match().*upgrade.value)(), upgrade.track.levels[upgrade.level].value) << upgrade.button;
        }

        goals.clear();
        WatchTheMatch();
        const BotResult result = AutoplayFootball(*driver, Driver::patience, casualSkill, Controls::Phone);
        ASSERT_TRUE(result.ended) << difficulty;
        const FootballGameplayManager& match = Match();
        EXPECT_EQ(result.score, match.points) << difficulty;
        EXPECT_EQ(std::ssize(goals), match.goals) << difficulty;
        allGoals += match.goals;
        ++matches;
        ExpectSameRecords(FootballTally::Now(), After(before, goals, match.points), difficulty);
        Play("wait 6");
        ExpectLabelsFit();
        EXPECT_EQ(Data().coins.Value() - coins, result.score) << difficulty;
        EXPECT_EQ(StoredCoins() - coins, result.score) << difficulty;
        EXPECT_EQ(tasks.GetTask(0)->currentNumber, match.completedPasses) << difficulty;
        EXPECT_EQ(tasks.GetTask(1)->currentNumber, match.goals) << difficulty;
        EXPECT_EQ(tasks.GetTask(2)->currentNumber, countsWins ? match.goals > match.conceded : 1) << difficulty;
        const FootballTally records = FootballTally::Now();
        Play("tap Exit\nuntil scene \"Main Menu\"\nwait 0.5");

        Upgrade& upgrade = upgrades[(matches - 1) % std::size(upgrades)];
        const int balance = Data().coins.Value();
        Play(fmt::format("tap Upgrades\nwait 0.5\ntap \"{}\"\nwait 3\ntap Close\nwait 0.5", upgrade.button));
        ++upgrade.level;
        EXPECT_EQ(upgrade.track.GetLevel(), upgrade.level) << difficulty;
        EXPECT_EQ(balance - Data().coins.Value(), upgrade.track.levels[upgrade.level].cost) << difficulty;
        EXPECT_EQ(FootballTally::Now(), records) << "The menu moved the records after " << difficulty;
    }
    EXPECT_GT(allGoals, 0) << "No match saw a goal, so no record moved.";
    const FootballTally records = FootballTally::Now();
    const int coins = Data().coins.Value();
    Launch();
    EXPECT_EQ(FootballTally::Now(), records);
    EXPECT_EQ(Data().coins.Value(), coins);
    EXPECT_EQ(Data().football.kickRange.GetLevel(), upgrades[0].level);
    EXPECT_EQ(Data().football.runningSpeed.GetLevel(), upgrades[1].level);
}

TEST_F(FootballMatchTest, NoStrayInputKicksOutOfTurnOrStopsTheNextKick) {
    constexpr const char* press = "down 540 700\nwait 0.15\nup 540 700";
    struct Case {
        const char* when;
        const char* input;
        int kicks = 0;  // that it makes
    };
    const Case cases[] = {
        {"briefing",
         "down 540 700\nup 540 700\ndown 540 700\nmove 1000 700\nup 1000 700\ndown 540 700\nwait 1\nup 540 700"},
        {"briefing", "down 540 700\nwait 0.5\nfocus off\nwait 0.3\nfocus on\nup 540 700"},
        {"windup", "down 540 700\nup 540 700\nmove 900 700\ndown 300 700 1\nmove 900 700 1\nup 900 700 1", 1},
        {"windup", "down 540 700\nmove 900 700\nup 900 700\nfocus off\nwait 0.5\nfocus on\nwait 0.5", 1},
        {"flight", "down 540 700\nmove 1000 700\nwait 0.2\nup 1000 700"},
        {"restart", "down 540 700\nwait 0.5\nmove 0 700\nup 0 700\ndown 540 700\nup 540 700"},
        {"possession", "down 540 700 1\ndown 300 700 2\nmove 1000 700 2\nup 1000 700 2\nwait 0.2\nup 540 700 1", 1},
        {"possession", "down 540 700\nmove 540 -300\nup 540 -300", 1},
        {"possession", "down 540 700\nwait 0.3\nmove 900 700\nfocus off\nwait 0.5\nfocus on\nup 900 700"},
        {"possession", "down 540 700\nwait 0.2\nmove 2000 700\nfocus off\nfocus on"},
        {"resized", "down 540 1500\nwait 0.2\nup 540 1500", 1},
    };
    int kicksAfter = 0;
    for (const Case& c : cases) {
        const std::string_view when = c.when;
        SCOPED_TRACE(fmt::format("{}: {}", c.when, c.input));
        if (when == "briefing") {
            Launch();
            Play("start Football Easy\nwait 0.5");
            WatchTheMatch();
        } else {
            StartMatch();
            WaitForPossession();
        }
        if (when == "flight") {
            Play(press);
            WaitFor(Phase::Flight);
        } else if (when == "restart") {
            // As an out ends an attack.
            Match().scoring.Resolve(false);
        } else if (when == "resized") {
            // As a window on a desktop does: the screen grows taller under the match.
            driver->GetWorld().screenSize = {World::screenWidth, 2200};
            Play("wait 0.5");
        }
        kicks = 0;
        Play(c.input);
        if (when == "briefing") {
            EXPECT_EQ(Match().State(), Phase::Briefing);
            Play("tap Continue");
        }
        Play("wait 0.3");
        EXPECT_EQ(kicks, c.kicks);
        EXPECT_FALSE(Match().holding);
        EXPECT_FALSE(Match().HasEnded());

        // A press and a release, once Iran has the ball, is one kick again.
        WaitForPossession();
        kicks = 0;
        Play(fmt::format("{}\nwait 0.1", press));
        EXPECT_EQ(kicks, 1);
        kicksAfter += kicks;
        driver->afterFrame = nullptr;
    }
    EXPECT_EQ(kicksAfter, std::ssize(cases));
}

TEST_F(FootballMatchTest, FullTimeAndQuittingAtAnyMomentPayOnceAndLoseNoRecord) {
    // Quit in the briefing, with a finger down, in a wind-up, in a flight, at full time and on the results. A match
    // left before its end pays nothing, and keeps what its goals set.
    const char* moments[] = {"briefing", "possession", "windup", "flight", "full time", "results"};
    for (const std::string_view moment : moments) {
        SCOPED_TRACE(moment);
        Launch();
        const int coins = Data().coins.Value();
        Play("start Football Easy\nwait 0.5");
        WatchTheMatch();
        int paid = 0;
        if (moment != "briefing") {
            Play("tap Continue\nwait 0.5");
            if (moment == "full time" || moment == "results") {
                AutoplayFootball(*driver, Driver::patience, 1, Controls::Phone);
                ASSERT_TRUE(Match().HasEnded());
                paid = Match().points;
                // Fingers on the pitch, two at once, one lifted off the window, the phone put away at the whistle.
                Play("down 540 700\ndown 300 300 1\nmove 1000 700\nfocus off\nwait 0.5\nfocus on\nup 1000 -50");
                Play("up 300 300 1\ndown 540 700\nmove 0 700\nup 0 700");
                if (moment == "results") Play("until visible Exit\ndown 540 700\nup 540 700\nwait 6");
            } else {
                // Some attacks first, so that the records may have moved in this match.
                AutoplayFootball(*driver, 40, 1, Controls::Phone);
                ASSERT_FALSE(Match().HasEnded());
                WaitForPossession();
                Play(moment == "possession" ? "down 540 700\nwait 0.3" : "down 540 700\nwait 0.2\nup 540 700");
                if (moment == "flight") WaitFor(Phase::Flight);
            }
        }
        const FootballTally records = FootballTally::Now();
        Quit();
        Launch();
        EXPECT_EQ(Data().coins.Value() - coins, paid) << "paid at the whistle, and once";
        EXPECT_EQ(FootballTally::Now(), records);
        if (moment == "results") {
            Launch();
            EXPECT_EQ(Data().coins.Value() - coins, paid);
        }
    }
}

TEST_F(FootballMatchTest, ABallStoppedWhereNoOneCanReachItEndsTheAttackAndTheMatchGoesOn) {
    StartMatch();
    WaitForPossession();
    FootballGameplayManager& match = Match();
    const int attacks = match.remaining;
    // The spot on the pitch furthest from every player but Iran's keeper, who keeps to his goal.
    Vec3 spot;
    float room = 0;
    for (float x = -33; x <= 33; x += 1) {
        for (float z = -51; z <= 51; z += 1) {
            float nearest = INFINITY;
            for (const PlayerHandle& player : match.players) {
                if (player && !(player->Goalkeeper() && player->Friendly())) {
                    nearest = std::min(nearest, Distance(Flattened(player->GetNode().Position()), Vec3{x, 0, z}));
                }
            }
            if (nearest > room) std::tie(spot, room) = std::pair(Vec3{x, 0, z}, nearest);
        }
    }
    // Iran is the faster side; its nearest player would need more than the attack's 4 s to get there.
    ASSERT_GT(room, 5 * match.FriendlyPace()) << "Someone stands near every spot.";

    // The ball lies still on that spot, as at the end of a kick that ran out of pace there.
    const Vec3 at = spot + Vec3{0, match.ballHeight, 0};
    match.kick.CancelGesture();
    match.path =
        FootballBallPath(at, {}, match.ballHeight, match.gravity, match.bounce, match.turfSpeedRetention, 1.7f);
    match.flightTime = match.travelled = 0;
    match.heading = axis::forward;
    match.ball->SetPosition(at);
    match.phase = Phase::Flight;
    const double from = Time().Now();
    WaitFor(Phase::Restart);
    EXPECT_NEAR(Time().Now() - from, 4, 0.1) << "the attack ends on its clock";
    EXPECT_EQ(match.conceded, 1);
    EXPECT_EQ(match.interceptions, 1);

    WaitForPossession();
    EXPECT_EQ(match.remaining, attacks - 1) << "the next attack begins";
    kicks = 0;
    Play("down 540 700\nwait 0.15\nup 540 700\nwait 0.1");
    EXPECT_EQ(kicks, 1);
}

}  // namespace
