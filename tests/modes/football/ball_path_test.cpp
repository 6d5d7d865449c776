/*
 * Checks the course of a ball that flies, bounces and then rolls to rest, as a function of time
 * alone. Kicks are built from a range and a bend, and free balls from a starting velocity, through
 * two constructors of the same type. The tests compare the speeds and times a path holds after
 * construction with the positions and velocities it returns when sampled. No world is stepped, so
 * a path can be asked for its times in whatever order a test likes.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/scalar.h"
#include "modes/football/match/football_ball_path.h"
#include "support/world_test.h"

namespace {

constexpr float radius = 0.11f;
constexpr float g = 9.81f;
constexpr float bounce = 0.42f;
constexpr float retention = 0.8f;

// `start` is the ball's centre, so the default height of one radius is a ball lying on the turf.
// `distance` is the whole range, roll included, and `degrees` is the angle from the first
// direction to the line between start and end.
FootballBallPath Kick(float distance, float degrees, float speed = 15, float lift = 0.65f, Vec3 start = {0, radius, 0},
                      Vec3 direction = axis::forward) {
    return {start, direction, distance, degrees, radius, speed, lift, g, bounce, retention};
}

TEST(FootballBallPathTest, AKickComesToRestExactlyItsRangeAlongTheTrackWhateverItsSpeed) {
    for (const float speed : {0.05f, 6.0f, 15.0f, 60.0f}) {
        const FootballBallPath path = Kick(20, 0, speed);
        float distance = 0;
        const Vec3 end = path.Position(path.Duration(), distance);
        EXPECT_NEAR(distance, 20, 1e-3f) << speed;
        EXPECT_THAT(end, IsNear(Vec3{0, radius, 20}, 1e-3f)) << speed;
        EXPECT_LE(path.airDistance, 0.72f * 20 + 1e-3f) << "the arcs never cover more than 72 % of the range";
        EXPECT_THAT(path.Position(path.Duration() + 5), IsNear(end, 1e-6f)) << "it stays where the roll ended";
        EXPECT_THAT(path.Velocity(path.Duration()), IsNear(Vec3{}, 1e-2f)) << "the roll has all but stopped";
        EXPECT_EQ(path.Velocity(path.Duration() + 1), Vec3{});
    }
    // With this lift the three arcs last about 0.73, 0.31 and 0.13 s. At 6 m/s, keeping 0.8 of the
    // speed at each bounce, they cover about 6.3 m, under the cap of 14.4 m, so the kick keeps its
    // speed. At 60 m/s they would cover some 63 m, so the air speed has to be cut.
    const FootballBallPath slow = Kick(20, 0, 6), fast = Kick(20, 0, 60);
    EXPECT_GT(fast.airDistance, slow.airDistance) << "a faster kick flies farther and rolls less";
    EXPECT_NEAR(slow.airSpeed, 6, 1e-6f);

    // The direction has a length of √2, so a range of exactly 18 m also shows that it is
    // normalised.
    const FootballBallPath straight = Kick(18, 0, 15, 0.65f, {2, radius, -3}, {1, 0, 1});
    EXPECT_NEAR(Distance(straight.GroundPosition(straight.range), straight.origin), 18, 1e-4f);
    for (const float d : {0.0f, 5.0f, 11.0f, 18.0f, 40.0f}) {
        const Vec3 point = straight.GroundPosition(d) - straight.origin;
        EXPECT_NEAR(point.x, point.z, 1e-4f) << "a straight kick stays on its line";
        EXPECT_NEAR(Length(point), std::min(d, 18.0f), 1e-4f) << "the track is clamped to the range";
    }
    // A range of 1 cm is raised to a floor of 0.1 m.
    EXPECT_LT(Kick(0.01f, 0).range, 0.1f + 1e-6f);
    EXPECT_GE(Kick(0.01f, 0).range, 0.1f);
}

TEST(FootballBallPathTest, ABentKickEndsItsDegreesAwayFromItsFirstDirectionToTheSideOfTheSign) {
    for (const float degrees : {12.0f, -12.0f}) {
        const FootballBallPath path = Kick(25, degrees);
        EXPECT_EQ(path.side, Vec3(1, 0, 0)) << "up × forward is +x for a kick along +z";
        const Vec3 end = path.Position(path.Duration());
        EXPECT_NEAR(SignedAngle(axis::forward, Flattened(end), axis::up), degrees, 1e-2f);
        EXPECT_EQ(end.x > 0, degrees > 0) << "negative degrees bend to the left";
        // Sampled shortly before the end, because a stopped ball has no direction. On a circular
        // track the chord turns half as far as the tangent: ending 12 degrees off means heading 24
        // degrees off.
        const Vec3 tangent = Normalized(Flattened(path.Velocity(path.Duration() - 0.05f)));
        EXPECT_NEAR(SignedAngle(axis::forward, tangent, axis::up), 2 * degrees, 0.2f)
            << "the track turns through twice the degrees";
    }
}

TEST(FootballBallPathTest, TheArcsLandAtTheRadiusAndLoseTheRetentionAtEveryBounce) {
    const FootballBallPath path = Kick(15, 0);
    EXPECT_NEAR(path.firstUp, std::sqrt(2 * g * 0.65f), 1e-5f) << "the lift is the apex above the start";
    EXPECT_NEAR(path.Position(path.firstUp / g).y, radius + 0.65f, 1e-4f);
    EXPECT_NEAR(path.reboundUp, bounce * path.firstUp, 1e-5f);
    EXPECT_NEAR(path.lastUp, bounce * path.reboundUp, 1e-5f);
    EXPECT_NEAR(path.reboundSpeed, retention * path.airSpeed, 1e-5f);
    EXPECT_NEAR(path.rollSpeed, retention * retention * retention * path.airSpeed, 1e-5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(path.Position(path.BounceTime(i)).y, radius, 1e-4f) << i;
        // Being above the radius just before each time shows that the ball is landing there, not
        // already rolling.
        EXPECT_GT(path.Position(path.BounceTime(i) - 0.02f).y, radius) << i;
    }
    EXPECT_NEAR(path.BounceSpeed(0), path.firstUp, 1e-4f) << "a kick from the ground lands as fast as it rose";
    EXPECT_EQ(path.BounceSpeed(1), path.reboundUp);
    EXPECT_EQ(path.BounceSpeed(2), path.lastUp);
    // An index past the last bounce is clamped to it.
    EXPECT_EQ(path.BounceTime(7), path.BounceTime(2));
    EXPECT_EQ(path.FirstBounceTime(), path.airTime);

    // A throw from hand height falls further, and so flies longer and rebounds higher.
    const FootballBallPath thrown = Kick(15, 0, 15, 0.65f, {0, 1.55f, 0});
    // From v² = u² + 2gh: rising at 3.57 m/s and falling 1.44 m further gives about 6.40 m/s at
    // the turf, and an air time of 1.02 s instead of 0.73.
    const float fall = std::sqrt(path.firstUp * path.firstUp + 2 * g * (1.55f - radius));
    EXPECT_NEAR(thrown.airTime, (path.firstUp + fall) / g, 1e-5f);
    EXPECT_NEAR(thrown.reboundUp, bounce * fall, 1e-5f);
    EXPECT_NEAR(thrown.BounceSpeed(0), fall, 1e-4f);

    const FootballBallPath hop = Kick(15, 0, 15, 0);
    EXPECT_NEAR(hop.firstUp, std::sqrt(2 * g * 0.01f), 1e-6f) << "no lift still hops a centimetre";

    const Vec3 first = path.Velocity(0);
    EXPECT_NEAR(first.y, path.firstUp - g * 0.0005f, 1e-2f) << "one-sided over the first millisecond";
    EXPECT_NEAR(first.z, path.airSpeed, 1e-2f);
}

TEST(FootballBallPathTest, AFreeBallFromAVelocityRollsToAStopAtTheDeceleration) {
    const FootballBallPath rebound({1, 0.5f, 30}, {3, 2, -4}, radius, g, bounce, 1, 1.7f);
    // The ground part of the velocity, (3, 0, -4), has a length of 5, which gives both the
    // direction and the roll speed. Slowing at 1.7 m/s², the roll takes about 2.94 s and covers
    // 7.35 m.
    EXPECT_THAT(rebound.forward, IsNear(Vec3{0.6f, 0, -0.8f}, 1e-6f));
    EXPECT_EQ(rebound.curvature, 0);
    EXPECT_NEAR(rebound.rollSpeed, 5, 1e-5f) << "a retention of 1 keeps the ground speed";
    EXPECT_NEAR(rebound.rollTime, 5 / 1.7f, 1e-5f);
    EXPECT_NEAR(rebound.range, rebound.airDistance + 5 * rebound.rollTime / 2, 1e-4f);
    EXPECT_NEAR(Distance(rebound.Position(rebound.Duration()), Vec3{1, radius, 30}), rebound.range, 1e-3f);

    // Without ground speed there is no direction to normalise, so `forward` falls back to +z and
    // the roll time to a small positive floor.
    const FootballBallPath dropped({0, 2, 36}, {0, 3, 0}, radius, g, bounce, 0, 1.7f);
    EXPECT_EQ(dropped.forward, axis::forward);
    EXPECT_EQ(dropped.rollSpeed, 0);
    EXPECT_NEAR(dropped.rollTime, 0.001f, 1e-9f);
    for (const float t : {0.0f, 0.4f, 1.0f, 3.0f}) {
        const Vec3 at = dropped.Position(t);
        EXPECT_EQ(at.x, 0) << t;
        EXPECT_EQ(at.z, 36) << "straight up and down, its ground point stays put";
    }
    // The centre is 0.19 m above its resting height, which it reaches after about 0.0095 s. The
    // sample at 0.01 s therefore falls just after the landing, where an arc carried on would be
    // too low.
    const FootballBallPath falling({0, 0.3f, 0}, {0, -20, 0}, radius, g, bounce, 0.5f, 1.7f);
    EXPECT_GE(falling.airTime, 0);
    EXPECT_GE(falling.Position(0.01f).y, radius) << "the centre never goes below the radius";
}

}  // namespace
