/*
 * Drives `FootballGameplayManager` through whole matches and checks what its phases, scores and
 * purchases leave behind. Nearly every test lets one frame set the match up in the briefing, then
 * calls `StartGame` or writes the manager's public fields to reach the situation it needs. Frames
 * run by the world carry the restart pause forward. Results show in `State()`, in the squad list
 * and in the coin, best score and task objects that the test owns.
 */
#include "engine/storage/preferences.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/football/match_fixture.h"

namespace {

using FootballMatchFlowTest = FootballMatchTest;

/// Ends the attack under way as any ending of it does: the restart pause begins.
void EndAttack(FootballGameplayManager& match) {
    // Writing both fields skips the play that would end an attack. `nextRound` counts down the
    // pause, so it is filled together with the phase; callers then run the world past
    // `restartDelay` to reach the next attack or full time.
    match.phase = FootballPhase::Restart;
    match.nextRound = match.restartDelay;
}

TEST_F(FootballMatchFlowTest, TheBallCountIsTheNumberOfAttacksAndFullTimeFollowsTheLastAfterTheRestartDelay) {
    // Counts of 0 and -2 are raised to one attack, so all three values must give the same run:
    // possession, one pause, full time.
    for (const float count : {1.0f, 0.0f, -2.0f}) {
        SCOPED_TRACE(count);
        SetBalls(count);
        FootballGameplayManager& match = Begin();
        EXPECT_EQ(match.State(), Phase::Briefing) << "the first attack is placed under the briefing";
        match.StartGame();
        ASSERT_EQ(match.State(), Phase::Possession);

        EndAttack(match);
        // After 1.25 s the pause is still on and after 1.35 s in all it is over, which holds the
        // delay between those bounds.
        RunFor(1.25);
        EXPECT_EQ(match.State(), Phase::Restart);
        RunFor(0.1);
        EXPECT_EQ(match.State(), Phase::Finished) << "one attack, however few balls the track gives";
        // All passes share one world and one `balls` track, so the finished match goes before the
        // next one is made.
        match.GetNode().Destroy();
        RunFrames(1);
    }

    SetBalls(2.5f);  // rounds to 2, half to even
    FootballGameplayManager& two = Begin();
    two.StartGame();
    // The attack under way is already taken off: 2 - 1 = 1. The second attack brings it to 0, and
    // a pause that ends with 0 left leads to full time.
    EXPECT_EQ(two.remaining, 1);
    EndAttack(two);
    RunFor(1.35);
    EXPECT_EQ(two.State(), Phase::Possession) << "the second attack";
    EXPECT_EQ(two.remaining, 0);
    EndAttack(two);
    RunFor(1.35);
    EXPECT_EQ(two.State(), Phase::Finished);
}

TEST_F(FootballMatchFlowTest, EveryDifficultyRowFieldsTenOutfieldOpponents) {
    FootballTuning tuning;
    ASSERT_EQ(tuning.difficulties.size(), 4u);
    for (const FootballDifficulty& row : tuning.difficulties) {
        EXPECT_EQ(row.stationary + row.chasers + row.anticipators, 10);
    }
    // Anticipators are limited first, then chasers to what is left, and stationary players fill up
    // to ten. Here 12 anticipators become 10, which leaves no place for the 3 chasers. In the next
    // row -4 chasers become 0 and 4 anticipators stay, so the stationary count goes from 9 to 10 -
    // 4 - 0 = 6.
    tuning.difficulties[1] = FootballDifficulty(0, 3, 12, 1);
    tuning.difficulties[2] = FootballDifficulty(9, -4, 4, 2);
    tuning.NormalizeDifficulties();
    EXPECT_EQ(tuning.difficulties[1].anticipators, 10);
    EXPECT_EQ(tuning.difficulties[1].chasers, 0);
    EXPECT_EQ(tuning.difficulties[1].stationary, 0);
    EXPECT_EQ(tuning.difficulties[2].chasers, 0);
    EXPECT_EQ(tuning.difficulties[2].stationary, 6);
}

TEST_F(FootballMatchFlowTest, TheSquadsComeInOrderAndTheGoalFrameIsSizedToThePitch) {
    settings.gameDifficultyType = GameDifficultyType::Normal;
    // The goal parts must exist before `Begin`, because the manager moves and scales them while it
    // sets itself up. Their starting x and height are deliberately wrong for the goal.
    Node& pitch = world.CreateNode("Pitch");
    Node& post = pitch.AddChild("Post", {-1, 0, 52.5f});
    Node& bar = pitch.AddChild("Crossbar", {0, 0, 52.5f});
    FootballGameplayManager& match = Begin([&](FootballGameplayManager& m) {
        m.pitchModel = pitch;
        m.pitch = {34, 105};
        m.teammates = 0;
        m.tougherDefenceChance = 0;  // the first round plays the chosen row
    });

    std::vector<Role> roles;
    // The order matters beyond this test: teammates come first, so the taker is `players[0]` and
    // the keeper's index equals the number of teammates.
    for (const PlayerHandle& p : match.players) roles.push_back(p->role);
    const std::vector<Role> expected{Role::Teammate,   Role::Keeper,     Role::EnemyKeeper, Role::Stationary,
                                     Role::Stationary, Role::Stationary, Role::Stationary,  Role::Stationary,
                                     Role::Chaser,     Role::Chaser,     Role::Chaser,      Role::Anticipator,
                                     Role::Anticipator};
    EXPECT_EQ(roles, expected) << "at least one teammate, then the keepers, then Normal's 5, 3 and 2";
    EXPECT_EQ(match.defendingKeeper, match.players[2]);
    EXPECT_TRUE(match.ball);

    // The mouth is 7.32 m by 2.44 m and the frame 0.12 m thick. A post's centre stands half a
    // thickness outside the mouth, at 7.44 / 2 = 3.72 m, on the side where it began, and at half
    // its height, 1.22 m.
    EXPECT_THAT(post.Position(), IsNear(Vec3{-(7.32f + 0.12f) / 2, 1.22f, 52.5f}, 1e-4f));
    EXPECT_THAT(post.WorldScale(), IsNear(Vec3{0.12f, 2.44f, 0.12f}, 1e-4f));
    // The bar rests on the posts, at 2.44 + 0.06 = 2.5 m, and covers both of them: 7.32 + 2 × 0.12
    // = 7.56 m.
    EXPECT_THAT(bar.Position(), IsNear(Vec3{0, 2.5f, 52.5f}, 1e-4f));
    EXPECT_THAT(bar.WorldScale(), IsNear(Vec3{7.56f, 0.12f, 0.12f}, 1e-4f));
}

TEST_F(FootballMatchFlowTest, OnlyTheBriefingStartsTheGameAndItBringsBackTheHUDThatWasShown) {
    Node& shown = world.CreateNode("Score");
    Node& hidden = world.CreateNode("Hint");
    hidden.SetActive(false);
    // The empty reference in the middle must be passed over without stopping the elements after it
    // from being handled.
    FootballGameplayManager& match = Begin([&](FootballGameplayManager& m) { m.matchOnlyHUD = {shown, {}, hidden}; });
    EXPECT_FALSE(shown.IsActiveSelf()) << "hidden under the briefing";

    match.StartGame();
    EXPECT_EQ(match.State(), Phase::Possession);
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_FALSE(hidden.IsActiveSelf()) << "what was off before the briefing stays off";

    for (const Phase phase : {Phase::Restart, Phase::Flight, Phase::Finished}) {
        match.phase = phase;
        // The -1 is a planted mark: it survives only if `StartGame` leaves the attack's clock
        // alone along with the phase.
        match.attackStartedAt = -1;
        match.StartGame();
        EXPECT_EQ(match.State(), phase);
        EXPECT_EQ(match.attackStartedAt, -1);
    }
}

TEST_F(FootballMatchFlowTest, FullTimeReportsTheFinishOnceAndTheWinOnlyForAWin) {
    TaskTypeSO finish, win, other;
    DailyTaskSO pool{"Football Test"};
    pool.allTasks = {{.name = "Finish", .difficulty = TaskDifficultyType::Easy, .conditions = {&finish}},
                     {.name = "Win", .difficulty = TaskDifficultyType::Medium, .conditions = {&win}},
                     {.name = "Other", .difficulty = TaskDifficultyType::Hard, .conditions = {&other}}};
    // A need of 99 keeps the few reports below from completing a task, so `currentNumber` is a
    // plain tally of them.
    for (TaskSO& task : pool.allTasks) task.numberNeedMinMax = {99, 99};
    const auto play = [&](int goals, int conceded) {
        FootballGameplayManager& match = Begin([&](FootballGameplayManager& m) {
            m.tasks = &pool;
            m.finishTasks = {&finish};
            m.winTasks = {&win};
        });
        match.goals = goals;
        match.conceded = conceded;
        match.FinishMatch();
        // The second call must change nothing. If it reported again, the tallies below would rise
        // by two for each match.
        match.FinishMatch();
        EXPECT_EQ(match.State(), Phase::Finished);
        match.GetNode().Destroy();
        RunFrames(1);
    };

    play(1, 1);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 1) << "a draw";
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 0);
    play(2, 1);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 2) << "a win";
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 1);
    play(0, 3);
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 1) << "a loss";
}

TEST_F(FootballMatchFlowTest, TheBestScoreReachesTheDiskAtFullTime) {
    FootballGameplayManager& match = Begin();
    // The new value is still unsaved here, and the assertion below proves it; otherwise the last
    // check would pass even if full time saved nothing.
    best.SetValue(400);  // as a goal sets it
    ASSERT_TRUE(Prefs().HasUnsavedChanges());
    match.FinishMatch();
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

TEST_F(FootballMatchFlowTest, TheReportNamesEveryCountAboveNoneInItsOrder) {
    FootballGameplayManager& match = Begin();
    // With every count at zero the report is one fixed sentence instead of an empty list.
    EXPECT_EQ(match.BuildMatchReport(), "مسابقه به پایان رسید.");

    match.completedPasses = 3;
    match.goals = 1;
    EXPECT_EQ(match.BuildMatchReport(), "3 پاس موفق ایران، 1 گل ایران.");

    match.completedPasses = 0;
    match.interceptions = 2;
    match.outOfPlay = 4;
    match.offsides = 5;
    EXPECT_EQ(match.BuildMatchReport(), "1 گل ایران، 2 توپ\u200cگیری آمریکا، 4 توپ بیرون از زمین، 5 آفساید ایران.");
}

TEST_F(FootballMatchFlowTest, AMissileCostsItsPriceAndOnlyWhileIranHoldsTheBall) {
    FootballGameplayManager& match = Begin();
    // The balance covers exactly one missile, so a refused call that still took coins would make
    // the later purchase fail.
    coins.SetValue(match.missilePrice);
    EXPECT_FALSE(match.SpendMissile()) << "under the briefing";
    match.StartGame();

    Time().scale = 0;
    // Each change of the time scale gets a frame to take effect before the next attempt.
    RunFrames(1);
    EXPECT_FALSE(match.SpendMissile()) << "while time stands still";
    Time().scale = 1;
    RunFrames(1);

    EXPECT_TRUE(match.SpendMissile());
    EXPECT_EQ(coins.Value(), 0);
    EXPECT_FALSE(match.SpendMissile()) << "nothing left";
    EXPECT_EQ(coins.Value(), 0);
}

TEST_F(FootballMatchFlowTest, TheMissileKnocksDownOnlyOpponentsWithinItsRadius) {
    FootballGameplayManager& match = Begin([](FootballGameplayManager& m) { m.teammates = 1; });
    match.StartGame();
    const Vec3 impact{0, 0, 20};
    const auto at = [&](Role role, int nth, Vec3 offset) -> FootballPlayer& {
        for (const PlayerHandle& p : match.players) {
            // `nth` goes down only for players of the wanted role, because `&&` stops at the first
            // false operand. An `nth` of 1 therefore finds the second such player.
            if (p->role == role && nth-- == 0) {
                p->GetNode().SetPosition(impact + offset);
                return *p;
            }
        }
        throw std::out_of_range("no such player");
    };
    // The offsets probe a circle of 5 m: 4.99 m is inside, while (4, 3.2) is √26.24 ≈ 5.12 m away
    // and outside, although neither coordinate reaches 5. The two Iranians stand half a metre from
    // the impact, so distance cannot be what spares them.
    FootballPlayer& near = at(Role::Stationary, 0, {3, 0, 0});
    FootballPlayer& edge = at(Role::Chaser, 0, {0, 0, 4.99f});
    FootballPlayer& keeper = at(Role::EnemyKeeper, 0, {-2, 0, 1});
    FootballPlayer& far = at(Role::Stationary, 1, {4, 0, 3.2f});
    FootballPlayer& iranian = at(Role::Teammate, 0, {0.5f, 0, 0});
    FootballPlayer& ownKeeper = at(Role::Keeper, 0, {-0.5f, 0, 0});
    // Everyone must be available beforehand, or a player already down would pass for one the
    // missile hit.
    for (FootballPlayer* p : {&near, &edge, &keeper, &far, &iranian, &ownKeeper}) ASSERT_TRUE(p->Available());

    match.MissileImpact(impact);
    EXPECT_FALSE(near.Available());
    EXPECT_FALSE(edge.Available());
    EXPECT_FALSE(keeper.Available()) << "the goalkeeper too";
    EXPECT_TRUE(far.Available()) << "5.1 m away";
    EXPECT_TRUE(iranian.Available());
    EXPECT_TRUE(ownKeeper.Available());
}

}  // namespace
