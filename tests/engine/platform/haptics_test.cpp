#include "engine/platform/haptics.h"

#include "support/world_test.h"

namespace {

/// A weapon pulse: the strength falls in a straight line from 3 x (130 / 255) x 0.125 to nothing.
HapticCurve Kick(int duration) {
    return {.name = "kick", .intensity = Curve::Linear({{0, 3 * 130 / 255.0f * 0.125f}, {1, 0}}), .duration = duration};
}

class HapticsTest : public WorldTest {
protected:
    struct Motor : Vibrator {
        std::vector<std::pair<int, int>> pulses;  // strength out of 255, milliseconds
        void Pulse(float strength, int milliseconds) override {
            pulses.emplace_back(RoundToInt(strength * 255), milliseconds);
        }
    };

    HapticsTest() {
        auto made = std::make_unique<Motor>();
        motor = made.get();
        Service<Haptics>().UseDevice(std::move(made));
    }

    Motor* motor;
};

TEST_F(HapticsTest, ACurveLastsItsDurationAndFadesInItsSamples) {
    EXPECT_EQ(Kick(25).Milliseconds(), 25);
    EXPECT_EQ(Kick(0).Milliseconds(), 160);
    EXPECT_EQ(Kick(4).Milliseconds(), 10);
    HapticCurve later = Kick(25);
    later.delay = 30;
    EXPECT_EQ(later.Milliseconds(), 55);

    // Sixteen steps over 25 ms; the first is sampled at 1/32 of the way, the last at 31/32:
    // 0.1912 x 31/32 x 255 = 47.2 and 0.1912 x 1/32 x 255 = 1.5.
    const HapticPattern steps = later.ToPattern();
    ASSERT_EQ(steps.pulses.size(), 16u);
    EXPECT_EQ(steps.pulses.front().delay, 30);
    EXPECT_EQ(steps.pulses.front().strength, 47);
    EXPECT_EQ(steps.pulses.back().strength, 2);
    EXPECT_EQ(steps.Milliseconds(), 55);
    for (std::size_t i = 1; i < steps.pulses.size(); ++i) {
        EXPECT_LE(steps.pulses[i].strength, steps.pulses[i - 1].strength);
        EXPECT_EQ(steps.pulses[i].delay, 0);
    }

    const HapticPattern knock{"knock", {{0, 100, 255}, {-20, 0, 90}}};
    EXPECT_EQ(knock.Milliseconds(), 101);
}

TEST_F(HapticsTest, ACurveShorterThanAFrameStillEndsOnTime) {
    Service<Haptics>().Play(Kick(25));
    RunFor(0.1);
    ASSERT_GE(motor->pulses.size(), 2u);
    EXPECT_LE(motor->pulses.size(), 4u);  // one a frame, each the step due then
    EXPECT_EQ(motor->pulses.front(), std::make_pair(47, 1));
    EXPECT_EQ(motor->pulses.back().first, 2);
}

}  // namespace
