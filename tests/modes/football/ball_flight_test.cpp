#include <cmath>

#include "modes/football/ball_fixture.h"

namespace {

class FootballBallFlightTest : public FootballBallTest {
protected:
    /// Ends the attack with the ball crossing the goal line at `x`, at 20 m/s, then lets it coast through the pause.
    /// Returns the least z the ball had once it touched the net.
    float CrossAndCoast(float x) {
        match->phase = FootballPhase::Flight;
        ball->SetPosition({x + 0.03f, 0.8f, lineZ + 0.2f});
        match->contest.ContestBall({x, 0.8f, lineZ - 0.1f}, {x, 0, lineZ + 0.2f}, false, 0.015f);
        float least = FootballMatchState::infinity;
        for (float t = 0; t < match->restartDelay; t += 1.0f / 60) {
            match->flight.AdvanceAfterGoal(1.0f / 60);
            const Vec3 p = ball->Position();
            EXPECT_GE(p.y, match->ballHeight - 1e-6f);
            if (match->goalNetTouched) least = std::min(least, p.z);
            if (match->ballInGoalNet) {
                EXPECT_LE(p.z, lineZ + match->goalNetDepth - match->ballHeight + 1e-4f) << "inside the net";
                EXPECT_LE(std::abs(p.x), match->goalWidth / 2 - match->ballHeight + 1e-4f);
            }
        }
        return least;
    }

    float GroundSpeed() const { return Length(Flattened(match->goalVelocity)); }
};

TEST_F(FootballBallFlightTest, AGoalCoastsIntoTheNetSlowsSharplyThereAndNeverComesBackOverTheLine) {
    const float least = CrossAndCoast(1);
    EXPECT_EQ(match->goals, 1);
    EXPECT_TRUE(match->goalNetTouched);
    EXPECT_GE(least, lineZ + match->ballHeight);
    EXPECT_LT(GroundSpeed(), 0.05f) << "the net's drag";

    // A springy, shallow net would throw the ball back out of the goal.
    match->goalNetTouched = false;
    match->netRestitution = 0.9f;
    match->goalNetDepth = 0.5f;
    EXPECT_GE(CrossAndCoast(-1), lineZ + match->ballHeight - 1e-5f);

    // An out keeps flying and bouncing on beyond the line, slowed only by the turf.
    match->goalNetTouched = false;
    CrossAndCoast(12);
    EXPECT_FALSE(match->ballInGoalNet);
    EXPECT_FALSE(match->goalNetTouched);
    EXPECT_GT(ball->Position().z, lineZ + 5);
    EXPECT_NEAR(GroundSpeed(), Length(Vec3{2, 0, 20}) * std::exp(-1.7f * 1.3f), 0.3f);
    EXPECT_NEAR(ball->Position().y, match->ballHeight, 1e-4f) << "it has stopped bouncing";
}

TEST_F(FootballBallFlightTest, APostSendsTheBallBackOnceAndASweepThatStartsInsideItIsLetGo) {
    const float postX = match->goalWidth / 2 + frameThickness / 2;
    const float face = lineZ - frameThickness / 2 - match->ballHeight;  // where the ball's centre meets the post
    Fly({{postX, match->ballHeight, 40},
         axis::forward,
         15,
         0,
         match->ballHeight,
         15,
         0.65f,
         match->gravity,
         match->bounce,
         match->turfSpeedRetention});
    int rebounds = 0;
    float impactSpeed = 0;
    for (int i = 0; i < 2000 && match->phase == FootballPhase::Flight; ++i) {
        const float before = match->flightTime;
        const float speed = Length(match->path.Velocity(before));
        match->flight.Advance(0.015f);
        if (match->flightTime < before) {
            ++rebounds;
            impactSpeed = speed;
        }
        ASSERT_LE(ball->Position().z, face + 1e-3f);
    }
    EXPECT_EQ(rebounds, 1);
    EXPECT_THAT(match->heading, IsNear(Vec3(0, 0, -1), 1e-3f));
    EXPECT_EQ(match->phase, FootballPhase::Flight) << "a rebound stays in play";
    EXPECT_NEAR(match->path.airSpeed, match->postRestitution * impactSpeed, 0.05f * impactSpeed);
    EXPECT_EQ(match->flightTime, match->path.Duration()) << "it comes to rest in front of the goal";

    // A ball that already overlaps the post, as one held against it, passes out of it either way.
    const Vec3 inside{postX, 0.5f, face + 0.05f};
    const FootballBallPath kept = match->path;
    EXPECT_FALSE(match->flight.DeflectOffFrame(inside, inside - Vec3(0, 0, 0.3f), 0.015f));
    EXPECT_FALSE(match->flight.DeflectOffFrame(inside, inside + Vec3(0, 0, 0.05f), 0.015f));
    EXPECT_EQ(match->path.origin, kept.origin);

    // Only the frame under the pitch counts.
    AddFrame(world.CreateNode("Elsewhere"), "Post", {0, 0.5f, 20}, Vec3{1});
    EXPECT_FALSE(match->flight.DeflectOffFrame({0, 0.5f, 18}, {0, 0.5f, 22}, 0.015f));
    match->pitchModel = nullptr;
    EXPECT_FALSE(match->flight.DeflectOffFrame({postX, 0.5f, 50}, {postX, 0.5f, 53}, 0.015f))
        << "without the pitch the ball passes where the posts would be";
}

}  // namespace
