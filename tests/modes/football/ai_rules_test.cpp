/*
 * Checks the positioning and timing rules of the football AI by calling them directly on a match
 * whose state the tests overwrite in place. Players added during a test stay on the pitch, so
 * later expectations build on earlier ones. Expected points are worked out by hand from distances
 * in metres.
 */
#include <cmath>

#include "modes/football/ai/football_ai_rules.h"
#include "modes/football/defence_fixture.h"

namespace {

using Kind = FootballRestartKind;

TEST_F(FootballDefenceTest, TheOffsideLineIsTheSecondLastStandingOpponentOrTheBallAndNeverInIranSHalf) {
    FootballAiRules& rules = match->rules;
    // The line is the largest of 0, the ball's z and the second-highest opponent's z. A ball at
    // -12 therefore gives 0, and later a ball at 38 beats the opponent at 30.
    EXPECT_FLOAT_EQ(rules.OffsideLine(-12), 0);
    EXPECT_FLOAT_EQ(rules.OffsideLine(7), 7);

    Opponent({0, 0, 30});
    EXPECT_FLOAT_EQ(rules.OffsideLine(7), 7);  // one opponent leaves the second-highest at the far end

    Opponent({5, 0, 30});
    EXPECT_FLOAT_EQ(rules.OffsideLine(7), 30);  // an equal z pushes the first into second place
    Opponent({5, 0, 45});
    EXPECT_FLOAT_EQ(rules.OffsideLine(7), 30);
    EXPECT_FLOAT_EQ(rules.OffsideLine(38), 38);

    Teammate({0, 0, 50});
    EXPECT_FLOAT_EQ(rules.OffsideLine(7), 30);
}

struct LegalSpot {
    const char* name;
    bool setPiece;
    Kind kind;
    Vec3 destination, holder, expected;
};

TEST_F(FootballDefenceTest, ADefenderSSpotIsKeptInsideTheLinesAndOutsideTheHolderSCircle) {
    // With the destination on the holder there is no direction to push in, so the spot moves 4 m
    // towards the centre, to about (3.21, 0, 6.42).
    const Vec3 towardCentre = -Normalized(Vec3{5, 0, 10}) * 4.0f;
    // Pushing straight out from this holder would reach about (34.7, 0, 51.4). Clamping that to
    // 31.8 and 50.3 leaves the defender only 0.85 m away, inside the 4 m circle, so the spot goes
    // 4 m towards the centre instead, to about (28.9, 0, 46.6).
    const Vec3 cornerFallback = Vec3{31, 0, 50} - Normalized(Vec3{31, 0, 50}) * 4.0f;
    const LegalSpot cases[] = {
        {"on a holder away from the centre",
         false,
         Kind::CentreSpot,
         {5, 0, 10},
         {5, 0, 10},
         Vec3{5, 0, 10} + towardCentre},
        {"on a holder on the centre spot", false, Kind::CentreSpot, {}, {}, {0, 0, 4}},
        {"near a holder, pushed straight out", false, Kind::CentreSpot, {1, 0, 0}, {}, {4, 0, 0}},
        {"far from the holder", false, Kind::CentreSpot, {10, 0, 3}, {}, {10, 0, 3}},
        {"at a corner", true, Kind::Corner, {1, 0, 0}, {}, {9.15f, 0, 0}},
        {"at a throw-in", true, Kind::ThrowIn, {0, 0, -2}, {}, {0, 0, -6}},
        {"beyond the touch line", false, Kind::CentreSpot, {50, 0, -60}, {}, {31.8f, 0, -50.3f}},
        {"against a holder in a corner", false, Kind::CentreSpot, {31.8f, 0, 50.3f}, {31, 0, 50}, cornerFallback},
    };
    for (const LegalSpot& c : cases) {
        SCOPED_TRACE(c.name);
        match->exemptRestart = c.setPiece;
        match->restartChoice = c.kind;
        const Vec3 spot = match->rules.LegalDefenderPosition(c.destination, c.holder);
        EXPECT_THAT(spot, IsNear(c.expected, 1e-4f));
        EXPECT_EQ(spot.y, 0);
    }
}

TEST_F(FootballDefenceTest, TheOpenPlayCircleIsTheSmallerOfTheClearanceAndTheRowSSpacing) {
    match->difficulties[0].holderSpacing = 2.5f;
    EXPECT_FLOAT_EQ(match->rules.ExclusionDistance(), 2.5f);
    match->difficulties[0].holderSpacing = 6;
    EXPECT_FLOAT_EQ(match->rules.ExclusionDistance(), 4);
    // A set piece replaces the open-play circle altogether: the row's spacing is still 6, yet a
    // corner gives 9.15.
    match->exemptRestart = true;
    match->restartChoice = Kind::Corner;
    EXPECT_FLOAT_EQ(match->rules.ExclusionDistance(), 9.15f);
}

TEST_F(FootballDefenceTest, RandomSecondsAreAtLeastAShortMomentWhicheverWayTheRangeRuns) {
    EXPECT_FLOAT_EQ(match->rules.RandomSeconds({0, 0}), 0.05f);
    for (int i = 0; i < 50; ++i) {
        // The bounds are passed high end first, and the result must still fall between them.
        // Repeated draws are needed because the value is random.
        const float seconds = match->rules.RandomSeconds({1.2f, 0.75f});
        EXPECT_GE(seconds, 0.75f);
        EXPECT_LE(seconds, 1.2f);
    }
}

TEST_F(FootballDefenceTest, TwoDefendersOnOneSpotStepApartAlongXByTheirIdentifiers) {
    FootballPlayer& first = Opponent({0, 0, 10});
    FootballPlayer& second = Opponent({0, 0, 10});
    // The lower identifier steps to +x and the other to -x. The test reads the order and does not
    // assume that identifiers rise as players are added.
    const bool firstIsLower = first.GetNode().Id() < second.GetNode().Id();
    const Vec3 holder{0, 0, -20};
    const float step = 2.2f + 0.4f;  // the spacing, less the distance apart, and a margin

    const Vec3 a = match->rules.AvoidTeamTraffic(first, {0, 0, 20}, holder);
    const Vec3 b = match->rules.AvoidTeamTraffic(second, {0, 0, 20}, holder);
    EXPECT_THAT(a, IsNear(Vec3{firstIsLower ? step : -step, 0, 10}, 1e-4f));
    EXPECT_THAT(b, IsNear(Vec3{firstIsLower ? -step : step, 0, 10}, 1e-4f));
}

TEST_F(FootballDefenceTest, ADefenderInTheWayIsPassedOnTheSideTheWalkerAlreadyLeansTo) {
    FootballPlayer& walker = Opponent({0.3f, 0, 0});
    Opponent({0, 0, 2});
    // The probe runs 2.2 m ahead; its nearest point to the blocker is (0.3, 0, 2), 0.3 m off it on the +x side.
    const Vec3 step = match->rules.AvoidTeamTraffic(walker, {0.3f, 0, 20}, {0, 0, -30});
    EXPECT_THAT(step, IsNear(Vec3{0.3f + 1.43f, 0, 2}, 1e-4f));
}

TEST_F(FootballDefenceTest, TheClosestKeepsTheFirstOfEqualsAndFindsNoneInAnEmptyGroup) {
    FootballPlayer& a = Opponent({2, 0, 0});
    FootballPlayer& b = Opponent({-2, 0, 0});
    Opponent({5, 0, 0});
    // Both stand 2 m from the origin, so list order decides: a comes first in the match's list,
    // and b in the reversed list below.
    EXPECT_EQ(FootballAiRules::Closest(match->players, {}).Get(), &a);
    EXPECT_EQ(FootballAiRules::Closest({b, a}, {}).Get(), &b);
    EXPECT_FALSE(FootballAiRules::Closest({}, {}));
}

TEST_F(FootballDefenceTest, TheDefendersSprintGrowsWithIranSRunningUpgrade) {
    EXPECT_NEAR(match->rules.DefensiveRecoverySpeed(), 10.31f, 0.01f);
    // One upgrade raises the sprint by about half, from 10.31 to 15.47.
    runningSpeed.Upgrade();
    EXPECT_NEAR(match->rules.DefensiveRecoverySpeed(), 15.47f, 0.01f);
}

TEST_F(FootballDefenceTest, ABallAboveEveryoneSReachStillMeetsItsRunnerWhereItStops) {
    // A flight that never comes below 2.5 m: only the last sample, where it ends, may be met.
    FootballBallPath& path = match->path;
    path.radius = 2.5f;
    path.origin = {0, 2.5f, 0};
    path.gravity = 0;
    // Equal range and air distance leave no ground to roll over, but the roll time still counts: 2
    // seconds of flight and 1 of rolling make the cost of 3.
    path.range = path.airDistance = 10;
    path.airTime = 2;
    path.airSpeed = 5;
    path.rollTime = 1;  // and then lies still
    match->phase = FootballPhase::Flight;

    const FootballPlayer& runner = Opponent({0, 0, 10});
    float cost = 0;
    EXPECT_THAT(match->rules.InterceptPoint(runner, true, cost), IsNear(Vec3{0, 0, 10}, 1e-4f));
    EXPECT_FLOAT_EQ(cost, 3);  // no run, and a ball that takes the whole flight to arrive
}

}  // namespace
