/*
 * Tests who ends up with the ball and what that does to the score. A contest takes the ball's
 * position before and after one sub-step, finds the earliest touch or line crossing, and records
 * the result in the match's counters, owner and phase. The crossing time and the comparison of
 * touches are also tested alone, as plain calculations. Since a decided contest leaves the Flight
 * phase, tests that contest again must first set it back.
 */
#include <cmath>

#include "foundation/variables/variable_so.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/football/ball_fixture.h"

namespace {

using FootballBallContestTest = FootballBallTest;

TEST_F(FootballBallContestTest, AWholeBallUnderTheBarAndInsideThePostsIsAGoalAndAnythingElseIsOut) {
    // A whole ball fits only while its centre is a radius inside the frame: 3.66 - 0.11 = 3.55 to
    // either side and 2.44 - 0.11 = 2.33 in height. So 3.5 scores and 3.6 does not, and 2.3 scores
    // and 2.4 does not.
    struct Case {
        float x, y;
        bool goal;
    };
    // Half the goal is 3.66 wide and the bar 2.44 high; the ball's radius is 0.11.
    for (const Case c : {Case{3.5f, 0.5f, true}, Case{-3.5f, 0.5f, true}, Case{3.6f, 0.5f, false}, Case{0, 2.3f, true},
                         Case{0, 2.4f, false}, Case{12, 0.5f, false}}) {
        // The match is shared by all cases and its counters add up, so each case starts from zero.
        match->goals = match->outOfPlay = match->conceded = 0;
        match->phase = FootballPhase::Flight;
        // The step runs from 0.2 m short of the line to 0.4 m past it. That is 0.6 m in 0.015 s,
        // the 40 m/s expected as goal velocity below.
        const Vec3 previous{c.x, c.y, lineZ - 0.2f};
        ball->SetPosition({c.x, c.y, lineZ + 0.4f});
        match->contest.ContestBall(previous, {c.x, 0, lineZ + 0.4f}, false, 0.015f);

        EXPECT_EQ(match->goals, c.goal ? 1 : 0) << c.x << ", " << c.y;
        EXPECT_EQ(match->outOfPlay, c.goal ? 0 : 1) << c.x << ", " << c.y;
        EXPECT_EQ(match->conceded, c.goal ? 0 : 1) << "every out is the opponent's goal";
        EXPECT_EQ(match->ballInGoalNet, c.goal);
        EXPECT_TRUE(match->coasting);
        EXPECT_EQ(match->phase, FootballPhase::Restart);
        // The ball is moved back from 0.4 m beyond the line to one radius beyond it, the point
        // where its trailing edge clears the line.
        EXPECT_THAT(ball->Position(), IsNear(Vec3(c.x, c.y, lineZ + match->ballHeight), 1e-4f))
            << "the ball waits where it wholly crossed the line";
        EXPECT_THAT(match->goalVelocity, IsNear(Vec3(0, 0, 0.6f / 0.015f), 1e-2f));
    }
}

TEST_F(FootballBallContestTest, TheLineIsCrossedWhenTheWholeBallIsBeyondItAndNotOnTheWayBackIn) {
    const FootballBallContest& contest = match->contest;
    const float side = match->pitch.x / 2 + match->ballHeight;  // 34.11
    // Times are fractions of the movement, and infinity means no crossing. Ending exactly on the
    // limit is not yet a crossing.
    EXPECT_EQ(contest.BoundaryTime({0, 0, 0}, {side, 0, 0}), FootballMatchState::infinity) << "only touching it";
    EXPECT_NEAR(contest.BoundaryTime({side - 1, 0, 0}, {side + 1, 0, 0}), 0.5f, 1e-5f);
    EXPECT_NEAR(contest.BoundaryTime({0, 0, -lineZ}, {0, 0, -lineZ - 1}), 0.11f, 1e-4f) << "their own line too";
    EXPECT_EQ(contest.BoundaryTime({side + 2, 0, 0}, {side + 1, 0, 0}), FootballMatchState::infinity)
        << "a ball held beyond the line and kicked back in";
    EXPECT_EQ(contest.BoundaryTime({side + 1, 0, 0}, {side + 1, 0, 0}), 0) << "no movement: at once";
    // The side line is crossed after 0.2 of 0.8 m, at 0.25, and the goal line after 0.61 of 0.8 m,
    // at about 0.76. The smaller fraction wins.
    EXPECT_NEAR(contest.BoundaryTime({side - 0.2f, 0, lineZ - 0.5f}, {side + 0.6f, 0, lineZ + 0.3f}), 0.25f, 1e-4f)
        << "the earlier of the two lines";
}

TEST_F(FootballBallContestTest, TheFirstTouchTakesTheBallTheLineWinsATieAndANearTieGoesToTheNearer) {
    struct Case {
        const char* what;
        float time, distanceSquared;
        bool hasBest;
        float bestTime, bestDistanceSquared;
        bool takes;
    };
    // With no best touch yet, the best time is the moment the ball crosses the line, and a touch
    // must come strictly before it. Between touches the earlier wins even if farther; a later one
    // wins only when the gap is tiny and it is strictly nearer.
    const float inf = FootballMatchState::infinity;
    for (const Case& c : {
             Case{"before the line", 0.49f, 9, false, 0.5f, inf, true},
             Case{"on the line's moment", 0.5f, 0, false, 0.5f, inf, false},
             Case{"strictly earlier than the best", 0.2f, 9, true, 0.4f, 1, true},
             Case{"later than the best", 0.41f, 0, true, 0.4f, 1, false},
             Case{"a near tie, nearer", 0.400004f, 0.5f, true, 0.4f, 1, true},
             Case{"a near tie, a little later and as near", 0.400004f, 1, true, 0.4f, 1, false},
             Case{"a little earlier, though farther: the earlier touch", 0.399996f, 2, true, 0.4f, 1, true},
             Case{"an exact tie: the earlier in the list keeps it", 0.4f, 1, true, 0.4f, 1, false},
         }) {
        EXPECT_EQ(FootballBallContest::Beats(c.time, c.distanceSquared, c.hasBest, c.bestTime, c.bestDistanceSquared),
                  c.takes)
            << c.what;
    }
}

TEST_F(FootballBallContestTest, TheFirstPlayerTheBallTouchesWinsItAndAnOffsideTouchEndsTheAttack) {
    // The ball rolls a metre along x = 0 in one sub-step, through everybody standing on it.
    const auto contest = [&]() {
        match->phase = FootballPhase::Flight;
        ball->SetPosition({0, match->ballHeight, 21});
        match->contest.ContestBall({0, match->ballHeight, 20}, {0, 0, 21}, false, 0.015f);
    };
    FootballPlayer& kicker = AddPlayer(FootballPlayer::Role::Teammate, {0, 0, 20.2f});
    // Added before the nearer opponent on purpose, so that picking the first match in the list
    // would give the wrong winner.
    FootballPlayer& far = AddPlayer(FootballPlayer::Role::Chaser, {0, 0, 20.75f});
    FootballPlayer& near = AddPlayer(FootballPlayer::Role::Anticipator, {0, 0, 20.5f});
    match->owner = kicker;
    contest();
    EXPECT_EQ(match->turnoverWinner.Get(), &near) << "the earlier of two opponents, whatever the list's order";
    EXPECT_EQ(match->interceptions, 1);
    EXPECT_EQ(match->conceded, 1);
    EXPECT_EQ(match->phase, FootballPhase::Restart);
    EXPECT_THAT(ball->Position(), IsNear(match->receiveFrom, 1e-6f));
    EXPECT_GT(match->receiveFrom.z, 20.2f) << "it passed through the kicker";
    EXPECT_LT(match->receiveFrom.z, 20.5f);

    // Inactive players take no part in a contest, which clears the ball's way to the teammate at
    // 20.6.
    near.GetNode().SetActive(false);
    far.GetNode().SetActive(false);
    FootballPlayer& offside = AddPlayer(FootballPlayer::Role::Teammate, {0, 0, 20.6f});
    match->homeRunner = offside;
    // Offside is judged from this list, filled for the moment of the kick. Emptying it below turns
    // the same touch by the same player into a completed pass.
    match->offsideAtKick = {offside};
    contest();
    EXPECT_EQ(match->offsides, 1);
    EXPECT_EQ(match->conceded, 2);
    EXPECT_EQ(match->completedPasses, 0);

    match->offsideAtKick.clear();
    contest();
    EXPECT_EQ(match->completedPasses, 1) << "the home runner takes a pass";
    EXPECT_EQ(match->attackPasses, 1);
    EXPECT_EQ(match->conceded, 2);
    EXPECT_NEAR(match->receiveUntil, FootballGameplayManager::Now() + 0.18f, 1e-6f);

    // Once the ball has stopped its kicker may collect it, which is no pass.
    EXPECT_EQ(match->owner.Get(), &offside);
    offside.GetNode().SetActive(false);
    // The completed pass made the runner the owner, so the kicker has to be put back. The ball now
    // lies 0.05 m from him with equal start and end points, and the stopped flag lets him collect
    // it.
    match->owner = kicker;
    match->phase = FootballPhase::Flight;
    ball->SetPosition({0, match->ballHeight, 20.25f});
    match->contest.ContestBall({0, match->ballHeight, 20.25f}, {0, 0, 20.25f}, true, 0.015f);
    EXPECT_THAT(match->receiveFrom, IsNear(Vec3(0, match->ballHeight, 20.25f), 1e-6f));
    EXPECT_EQ(match->completedPasses, 1);
}

TEST_F(FootballBallContestTest, GoalsRaiseTheStreakReportItsTasksAndKeepTheBestScore) {
    TaskTypeSO two, three, four;
    DailyTaskSO pool("Football");
    for (const auto& [difficulty, tag] :
         {std::pair{TaskDifficultyType::Easy, &two}, std::pair{TaskDifficultyType::Medium, &three},
          std::pair{TaskDifficultyType::Hard, &four}}) {
        // One task for each difficulty fixes which task is read at each index below, and a target
        // of 100 is far more than this test can reach.
        pool.allTasks.push_back({.name = tag == &two     ? "Two"
                                         : tag == &three ? "Three"
                                                         : "Four",
                                 .difficulty = difficulty,
                                 .conditions = {tag},
                                 .numberNeedMinMax{100, 100}});
    }
    pool.Initialize();
    IntSO best("Football Best", 1000);
    match->tasks = &pool;
    match->twoGoalTasks = {&two};
    match->threeGoalTasks = {&three};
    match->fourGoalTasks = {&four};
    match->bestScore = &best;
    const int points = match->MatchLevel().goalPoints;

    // Each goal pays the current multiplier and then raises it by one: 1 + 2 = 3, then 3 more make
    // 6 and 4 more make 10. A miss sets it back to 1 but keeps the points, so the last goal brings
    // 11.
    for (int i = 0; i < 2; ++i) match->scoring.Resolve(true);
    EXPECT_EQ(match->points, 3 * points);
    EXPECT_EQ(match->multiplier, 3);
    match->scoring.Resolve(true);
    EXPECT_EQ(match->points, 6 * points) << "a goal at multiplier 3 counts three times";
    EXPECT_EQ(match->multiplier, 4);
    match->scoring.Resolve(true);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 2) << "the second and fourth goals of a run";
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 1) << "the third";
    EXPECT_EQ(pool.GetTask(2)->currentNumber, 1) << "the fourth";
    // Holds only while ten times the goal points exceeds the starting best of 1000.
    EXPECT_EQ(best.Value(), 10 * points);
    EXPECT_EQ(match->phase, FootballPhase::Restart);
    EXPECT_EQ(match->nextRound, match->restartDelay);

    match->scoring.Resolve(false);
    EXPECT_EQ(match->multiplier, 1);
    EXPECT_EQ(match->conceded, 1);
    EXPECT_EQ(match->points, 10 * points);
    match->scoring.Resolve(true);
    EXPECT_EQ(match->points, 11 * points);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 2) << "a new run starts at one";
    EXPECT_EQ(match->goals, 5);
}

TEST_F(FootballBallContestTest, AStoppedBallThatNobodyReachesGoesToTheOpponentAfterAWhile) {
    Fly({{0, match->ballHeight, 10}, axis::forward, 1, 0, match->ballHeight, 1, 0, 9.81f, 0.42f, 0.8f});
    // Starting at the end of the path skips the flight itself, so the time measured below is only
    // the wait beside a ball at rest.
    match->flightTime = match->path.Duration();
    ball->SetPosition(match->path.Position(match->flightTime));
    const Vec3 rest = ball->Position();
    const float startedAt = FootballGameplayManager::Now();
    // The 10-second bound keeps the test from hanging if the ball is never given away. Running a
    // frame each turn moves the clock that the wait is measured by.
    while (match->phase == FootballPhase::Flight && FootballGameplayManager::Now() - startedAt < 10) {
        match->flight.Advance(0.015f);
        RunFrames(1);
    }
    EXPECT_EQ(match->phase, FootballPhase::Restart);
    // The opponent gets the ball after about 4 seconds; the tolerance allows for time moving in
    // whole frames.
    EXPECT_NEAR(FootballGameplayManager::Now() - startedAt, 4, 0.05f);
    EXPECT_EQ(match->conceded, 1);
    EXPECT_EQ(match->interceptions, 1);
    EXPECT_THAT(ball->Position(), IsNear(rest, 1e-6f));
}

}  // namespace
