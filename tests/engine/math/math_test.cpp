/*
 * Pins down the conventions and edge cases of the maths that game code builds on: rotation order,
 * directions without an answer, rounding, random draws, wrapping integers and curves. The tests
 * are independent of one another, and the random ones use fixed seeds, so a failure repeats on
 * every run.
 */
#include <set>

#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/math/shapes.h"
#include "support/world_test.h"

TEST(MathTest, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::forward, IsNear(axis::right, 1e-6f));
    EXPECT_THAT(Euler(90, 0, 0) * axis::forward, IsNear(-axis::up, 1e-6f));
    // The order shows here: Z takes right to up, X takes up to forward, Y takes forward back to
    // right. Applied as Y, X, Z it would end at left.
    EXPECT_THAT(Euler(90, 90, 90) * axis::right, IsNear(axis::right, 1e-6f));
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90, 1e-4f);

    // At a pitch of 90 yaw and roll turn about the same line, so the last case expects the whole
    // turn as yaw.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{330, 45, 350}, Vec3{90, 70, 0}}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(MathTest, DegenerateDirectionsGiveSoundAnswers) {
    EXPECT_EQ(Normalized(Vec3{1e-6f, 0, 0}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(Angle(Vec3{}, Vec3{-1}), 0);
    // Straight up or down, the view direction is parallel to the up axis, and between opposite
    // directions the turning axis is not unique. Both need a fallback axis.
    for (const Vec3& direction : {axis::up, -axis::up, -axis::forward, Normalized(Vec3{1, 2, 3})}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(direction, 1e-5f));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction, 1e-5f));
    }
}

TEST(MathTest, RoundingTiesGoToEvenAndNeverOverflow) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {1e20, INT32_MAX}, {-infinity, INT32_MIN},
                                            {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(MathTest, IntegerDrawsExcludeTheTop) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(MathTest, RealDrawsStayBelowOneAndNegativeSeedsHaveTheirOwnSequence) {
    // A twin generator shows each draw's raw step. One draw in 2^24 takes the top step, which used to give exactly 1;
    // every other step still gives step / (2^24 - 1).
    constexpr std::uint32_t top = 0xffffff;
    Random steps(3);
    Random reals(3);
    bool reachedTop = false;
    // The twins stay in step only while each draws once per pass. The limit of 2^27 draws is eight
    // times the 2^24 possible steps.
    for (int i = 0; i < (1 << 27) && !reachedTop; ++i) {
        const std::uint32_t step = steps.NextBits() >> 8;
        const float value = reals.Value();
        reachedTop = step == top;
        if (reachedTop) EXPECT_EQ(value, std::nextafter(1.0f, 0.0f));
        if (!reachedTop && value != static_cast<float>(step) / top) FAIL() << "draw " << i << " moved";
    }
    EXPECT_TRUE(reachedTop);

    Random negative(-5);
    Random same(-5);
    Random positive(5);
    const float first = negative.Value();
    EXPECT_EQ(first, same.Value());
    EXPECT_NE(first, positive.Value());
}

TEST(MathTest, WrappingArithmeticGoesRoundThirtyTwoBitsAsUnsignedNumbersWould) {
    // A seed mixed from a run's seed and a place's coordinates by large primes: the sums pass the limits both ways.
    const auto mixed = [](int seed, int x, int y) {
        return WrappingAdd(WrappingAdd(seed, WrappingMul(y, 19349663)), WrappingMul(x, 73856093));
    };
    // Unsigned arithmetic wraps by the language's rules, while signed overflow is undefined, so
    // this serves as the reference.
    const auto unsignedMix = [](std::uint32_t seed, std::uint32_t x, std::uint32_t y) {
        return static_cast<int>(seed + y * 19349663u + x * 73856093u);
    };
    const std::array<std::array<int, 3>, 4> cases{{{0, 0, 0}, {INT32_MAX, 1, 1}, {-7, -40, 31}, {2001, 999, -1000}}};
    for (const auto& [seed, x, y] : cases) {
        EXPECT_EQ(mixed(seed, x, y), unsignedMix(seed, x, y)) << seed << " " << x << " " << y;
    }
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(WrappingSub(INT32_MIN, 1), INT32_MAX);
    // The true product, 2^31, is one above INT32_MAX and wraps back to INT32_MIN.
    EXPECT_EQ(WrappingMul(INT32_MIN, -1), INT32_MIN);
}

TEST(MathTest, CurvesAndEasesPassThroughTheirPointsWithoutJumps) {
    const Curve line = Curve::Linear({{0, 10}, {2, 20}, {3, 0}});
    // At 2.75 the line is three quarters of the way from 20 to 0, which is 5. Outside the keys the
    // end values hold.
    for (const Vec2& point : {Vec2{-1, 10}, Vec2{0.5f, 12.5f}, Vec2{2.75f, 5}, Vec2{9, 0}}) {
        EXPECT_NEAR(line.Evaluate(point.x), point.y, 1e-4f);
    }

    // Relies on OutBounce being the last ease. A step of 0.001 may change the result by at most
    // 0.02, so a jump between the pieces of an ease stands out.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(Ease{ease}, t), Eased(Ease{ease}, t + 0.001f), 0.02f) << ease << " at " << t;
        }
    }
}
