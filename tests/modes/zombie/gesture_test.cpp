/*
 * Checks how a finger's path turns into a shot, a knife strike or a held brake. ZombieStroke is
 * fed positions and times by hand, in the order Press, Drag, Release, and needs no scene.
 * ZombieGesture is tried in a small scene with a switched-off run, which supplies the settings for
 * the threshold and decides whether a press may start.
 */
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_stroke.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/world_test.h"

namespace {

using Outcome = ZombieStroke::Outcome;

constexpr Vec2 press{500, 900};

class ZombieGestureTest : public WorldTest {
protected:
    ZombieGestureTest() {
        LoadScene([&](Node& scene) {
            run = scene.AddChild("Run").Add<ZombieGameplayManager>([&](ZombieGameplayManager& made) {
                made.settings = &settings;
                made.SetEnabled(false);  // a run that played would need the whole scene
            });
            gesture = scene.AddChild("Touch Surface").Add<ZombieGesture>();
            gesture->game = run;
        });
    }

    // The run keeps a pointer to these settings, so a test can change them after the scene is
    // built and the gesture sees the new value at once.
    ZombieStageSettings settings;
    Handle<ZombieGameplayManager> run;
    Handle<ZombieGesture> gesture;
};

TEST_F(ZombieGestureTest, TheThresholdIsAShareOfTheScreensWidth) {
    ASSERT_EQ(ScreenSize().x, 1080);
    // 81 of 1080 pixels is a share of 0.075, the setting's default. A share of 0.1 gives 108.
    EXPECT_FLOAT_EQ(gesture->Threshold(), 81);
    settings.swipeFraction = 0.1f;
    EXPECT_FLOAT_EQ(gesture->Threshold(), 108);
}

// An end nearer than the threshold in a straight line shoots: (30, -40) is 50 px away. Farther
// out, a strike needs at least the threshold sideways and more width than height. So (70, 60),
// some 92 px away, does neither, and (90, 90) fails for being as tall as it is wide.
TEST(ZombieStrokeTest, AReleaseShootsStrikesOrDoesNothingByWhereItEnds) {
    constexpr float threshold = 81;  // on a screen 1080 wide
    const struct {
        const char* what;
        Vec2 offset;
        Outcome outcome;
    } strokes[] = {
        {"a tap", {0, 0}, Outcome::Shot},
        {"a press that wandered 50 px", {30, -40}, Outcome::Shot},
        {"100 px right with 40 px of drift", {100, 40}, Outcome::KnifeRight},
        {"100 px left with 40 px of drift", {-100, -40}, Outcome::KnifeLeft},
        {"just the threshold to the right", {81, 0}, Outcome::KnifeRight},
        {"100 px up", {0, 100}, Outcome::None},
        {"a diagonal as tall as it is wide", {90, 90}, Outcome::None},
        {"out of the circle but short of the threshold sideways", {70, 60}, Outcome::None},
    };
    for (const auto& stroke : strokes) {
        ZombieStroke finger;
        finger.Press(3, press, 0);
        finger.Drag(press + stroke.offset, threshold);
        EXPECT_EQ(finger.Release(press + stroke.offset, threshold), stroke.outcome) << stroke.what;
        // The release ends the tracking whatever its outcome, even when nothing was done.
        EXPECT_FALSE(finger.IsTracking()) << stroke.what;
    }
}

// Holding and releasing are judged apart. A hold is lost for good once a drag passes the
// threshold, while the release looks only at where the finger ends.
TEST(ZombieStrokeTest, AStillHoldBrakesUntilItDriftsAndStillShootsIfItEndsNearItsStart) {
    constexpr float threshold = 81;
    constexpr float holdDelay = 0.12f;
    ZombieStroke finger;
    finger.Press(0, press, 10);
    // Only 0.05 s after the press at 10, short of the 0.12 s delay.
    EXPECT_FALSE(finger.IsHolding(10.05, holdDelay));
    EXPECT_TRUE(finger.IsHolding(10.3, holdDelay));
    EXPECT_EQ(finger.Release(press + Vec2{5, 5}, threshold), Outcome::Shot) << "a hold of any length shoots";

    finger.Press(0, press, 20);
    finger.Drag(press + Vec2{0, 60}, threshold);
    EXPECT_TRUE(finger.IsHolding(20.3, holdDelay)) << "within the threshold it is still";
    finger.Drag(press + Vec2{0, 90}, threshold);
    EXPECT_FALSE(finger.IsHolding(20.4, holdDelay)) << "past it the walk goes on";
    finger.Drag(press + Vec2{0, 10}, threshold);
    EXPECT_FALSE(finger.IsHolding(20.5, holdDelay)) << "once moved, it stays moved";
    EXPECT_EQ(finger.Release(press + Vec2{0, 10}, threshold), Outcome::Shot) << "it ended back within the threshold";

    // The same drift of 90 px, but ending there: too far for a shot and with no sideways part for
    // a strike.
    finger.Press(0, press, 30);
    finger.Drag(press + Vec2{0, 90}, threshold);
    EXPECT_EQ(finger.Release(press + Vec2{0, 90}, threshold), Outcome::None);
}

TEST(ZombieStrokeTest, OnlyTheTrackedFingerCountsAndAForgottenOneHoldsNothing) {
    ZombieStroke finger;
    finger.Press(2, press, 0);
    EXPECT_TRUE(finger.IsTracking(2));
    EXPECT_FALSE(finger.IsTracking(1));
    finger.Forget();
    EXPECT_FALSE(finger.IsTracking());
    // Five seconds after the press the delay is long over, so only the forgetting can explain the
    // answer.
    EXPECT_FALSE(finger.IsHolding(5, 0.12f));
}

// Before the run begins it stands in its briefing, where no press may start; the real run refuses them as well while
// paused, turning and dead.
TEST_F(ZombieGestureTest, APressTheRunRefusesIsNeverTracked) {
    ASSERT_EQ(run->State(), ZombieGameplayManager::Phase::Briefing);
    gesture->OnPointerDown({.position = press});
    RunFor(0.3);
    EXPECT_FALSE(gesture->HoldingAim());
    // Released where it was pressed, this would count as a tap if the press had been tracked.
    gesture->OnPointerUp({.position = press});
    EXPECT_EQ(run->Kills(), 0);
}

}  // namespace
