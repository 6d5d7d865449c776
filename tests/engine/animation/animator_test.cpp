/*
 * Plays small made-up clips on a figure and reads the pose back from one node, the hand. The
 * sliding clips move it along x, so a single number tells which clip shows, how far along it is
 * and with what weight. Tests give orders by state name and parameter, let the world run and then
 * look at the hand. Clip time carries over from one check to the next within a test, so the order
 * of the checks matters.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace {

constexpr float tolerance = 1e-3f;

// Two keys spread over the duration give an even speed: Slide(0, 2, 2, true) covers one metre a
// second and starts over every two seconds.
AnimationClip Slide(float fromX, float toX, float duration, bool loops) {
    return {duration, loops, {{.node = "Hand", .positions = {{fromX, 0, 0}, {toX, 0, 0}}}}};
}

AnimationClip Hold(Vec3 at, float duration) {
    return {duration, true, {{.node = "Hand", .positions = {at}}}};
}

class AnimatorTest : public WorldTest {
protected:
    // The graph points to these clips and the animator to the graph. Members are built in the
    // order they are declared, so clips, graph and figure must stay in this order.
    const AnimationClip still = Slide(0, 0, 1, true);
    const AnimationClip far = Slide(10, 10, 1, true);
    const AnimationClip walk = Slide(0, 2, 2, true);
    const AnimationClip dash = Slide(0, 4, 1, true);
    const AnimationClip reach = Slide(0, 6, 1, false);
    const AnimationClip twist{
        1, false, {{.node = "Hand", .rotations = BakeTurns(1, {{0, {}}, {0.5f, {0, 90, 0}, Ease::InQuad}})}}};
    // Corners of a square on two parameters, each holding the hand at its own place for as long as it lasts.
    const AnimationClip southWest = Hold({-1, 0, -1}, 1);
    const AnimationClip southEast = Hold({1, 0, -1}, 2);
    const AnimationClip northWest = Hold({-1, 0, 1}, 3);
    const AnimationClip northEast = Hold({1, 0, 1}, 4);
    // Still is the state that actions return to. Reach and Hold play the same clip, but only Reach
    // has a return fade and so leaves by itself.
    const AnimationGraph graph = [this] {
        AnimationGraph made{{
            {.name = "Still", .clip = &still},
            {.name = "Far", .clip = &far},
            {.name = "Walk", .clip = &walk, .speedParameter = "Pace"},
            {.name = "Move", .blend = {{1, &walk}, {3, &dash}}, .blendParameter = "Hurry"},
            {.name = "Reach", .clip = &reach, .returnFade = 0.5f},
            {.name = "Twist", .clip = &twist},
            {.name = "Hold", .clip = &reach},
            {.name = "Wander",
             .blend = {{-1, &southWest, -1}, {1, &southEast, -1}, {-1, &northWest, 1}, {1, &northEast, 1}},
             .blendParameter = "MoveX",
             .blendParameterY = "MoveZ"},
            {.name = "Paused Walk", .clip = &walk, .speedParameter = "Going"},
        }};
        made.AddParameter("Crouched");
        return made;
    }();

    // No clip by itself takes the hand to x = 7, so a 7 in a test of one state is the rest
    // position.
    Node& figure = Spawn([this](Node& node) {
        node.AddChild("Arm").AddChild("Hand", {7, 0, 0});
        node.Add<Animator>().graph = &graph;
    });
    Animator& animator = figure.Get<Animator>();
    Node& hand = figure.GetChild("Hand");

    float XAfter(double seconds) {
        RunFor(seconds);
        return hand.LocalPosition().x;
    }

    Vec3 WanderingAt(float x, float z) {
        animator.SetFloat("MoveX", x);
        animator.SetFloat("MoveZ", z);
        RunFrames(1);
        return hand.LocalPosition();
    }
};

TEST_F(AnimatorTest, LoopsFromAnOffsetAtTheSpeedOfItsParameter) {
    // The offset is in seconds: from 0.5 s, another 0.5 s at one metre a second ends at 1. Pace,
    // not yet set, leaves the speed as it is.
    animator.Play("Walk", 0.5f);
    EXPECT_NEAR(XAfter(0.5), 1, tolerance);
    animator.SetFloat("Pace", 3);
    // At triple speed 0.5 s covers 1.5 m, and 1 + 1.5 = 2.5 wraps past the end at 2 to 0.5.
    EXPECT_NEAR(XAfter(0.5), 0.5f, tolerance);
}

TEST_F(AnimatorTest, AFadeThatInterruptsAnotherStartsFromWhatShows) {
    animator.CrossFade("Far", 1);
    EXPECT_NEAR(XAfter(0.4), 4, tolerance);
    // The new fade must leave from the 4 that shows: a quarter of the way to 0 is 3. Leaving from
    // Far's own 10 would give 7.5.
    animator.CrossFade("Still", 1);
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
    EXPECT_NEAR(XAfter(1), 0, tolerance);
}

TEST_F(AnimatorTest, AnActionFadesBackToTheDefaultState) {
    animator.Play("Reach");
    EXPECT_NEAR(XAfter(0.5), 3, tolerance);
    // Reach has 0.5 s left and its return fade takes 0.5 s more, so a limit of 0.55 s shows that
    // Still is current as soon as the fade begins. Halfway through the fade, half of the held 6 is
    // left.
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Still"; }, 0.55));
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
}

TEST_F(AnimatorTest, BlendedClipsKeepInStep) {
    // Hurry 2 lies midway between the blend points 1 and 3, so the length is (2 + 1) / 2 = 1.5 s.
    // After 0.75 s both clips are half done, at 1 and 2, which mix to 1.5.
    animator.SetFloat("Hurry", 2);
    animator.Play("Move");
    EXPECT_NEAR(animator.Duration("Move"), 1.5f, tolerance);
    EXPECT_NEAR(XAfter(0.75), 1.5f, tolerance);
    // Beyond the last blend point dash plays alone and the phase carries over: 0.5 plus 0.25 of
    // its one second is 0.75 of 4 m.
    animator.SetFloat("Hurry", 9);
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
}

TEST_F(AnimatorTest, WhatAStateDoesNotMoveRestsAndWhatNoStateMovesIsLeftAlone) {
    // One frame of Still puts the hand at 0, so the 7 below has to be the rest position restored.
    RunFrames(1);
    hand.SetLocalScale(2);
    animator.Play("Twist");
    EXPECT_NEAR(XAfter(0.25), 7, tolerance);
    // Half of the 0.5 s turn has passed, and the ease squares it: a quarter of 90 degrees.
    EXPECT_NEAR(hand.Yaw(), 22.5f, 0.1f);
    EXPECT_EQ(hand.LocalScale(), Vec3{2});
}

TEST_F(AnimatorTest, StandsStillWhenPausedOrDisabledUnlessOnUnscaledTime) {
    animator.Play("Walk");
    world.time.scale = 0;
    EXPECT_EQ(XAfter(0.5), 0);
    animator.useUnscaledTime = true;
    EXPECT_NEAR(XAfter(0.5), 0.5f, tolerance);

    // While disabled, the animator neither writes the hand nor advances the clip, so Walk later
    // goes on from 0.5 to 1.
    animator.SetEnabled(false);
    hand.SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(XAfter(0.5), -1);
    animator.SetEnabled(true);
    EXPECT_NEAR(XAfter(0.5), 1, tolerance);
}

TEST_F(AnimatorTest, ATwoDimensionalBlendShowsEachMotionAloneAtItsPointAndMixesThoseAround) {
    animator.Play("Wander");
    // At a corner, that motion alone, to the bit.
    EXPECT_EQ(WanderingAt(1, 1), (Vec3{1, 0, 1}));
    EXPECT_EQ(WanderingAt(-1, -1), (Vec3{-1, 0, -1}));
    // Halfway along an edge, its two ends half each; in the middle, all four alike.
    EXPECT_THAT(WanderingAt(0, -1), IsNear(Vec3{0, 0, -1}, 1e-5f));
    // The nearer corner weighs more: 0.75 of z = 1 and 0.25 of z = -1 make 0.5.
    EXPECT_THAT(WanderingAt(1, 0.5f), IsNear(Vec3{1, 0, 0.5f}, 1e-5f));
    EXPECT_THAT(WanderingAt(0, 0), IsNear(Vec3{0, 0, 0}, 1e-5f));
    EXPECT_NEAR(animator.Duration("Wander"), (1 + 2 + 3 + 4) / 4.0f, 1e-5f);
    // Beyond the square, the nearest side holds.
    EXPECT_THAT(WanderingAt(5, 0), IsNear(Vec3{1, 0, 0}, 1e-5f));
}

TEST_F(AnimatorTest, ADampedParameterClosesLikeACriticallyDampedSpring) {
    // Over a damping time T, x(t) = 1 - (1 + 2t/T) e^(-2t/T): 0.594 at T and 0.908 at 2T.
    constexpr float dampSeconds = 0.25f;
    // No world frame runs here; time passes only through the step given to SetFloat. The undamped
    // 0 has to clear the spring's speed too, or the next run would start with a push.
    const auto valueAt = [&](float seconds) {
        animator.SetFloat("Hurry", 0);
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            animator.SetFloat("Hurry", 1, dampSeconds, static_cast<float>(frameSeconds));
        }
        return animator.GetFloat("Hurry");
    };
    EXPECT_NEAR(valueAt(dampSeconds), 0.594f, 0.02f);
    EXPECT_NEAR(valueAt(2 * dampSeconds), 0.908f, 0.02f);
    EXPECT_LE(valueAt(10 * dampSeconds), 1);
    EXPECT_GT(animator.GetFloat("Hurry"), 0.999f);
}

TEST_F(AnimatorTest, AFlagCanStopAStateAndOneThatNoStateReadsIsKept) {
    animator.Play("Paused Walk");
    // As a speed, a flag counts as 0 or 1.
    animator.SetBool("Going", false);
    EXPECT_EQ(XAfter(0.5), 0);
    animator.SetBool("Going", true);
    EXPECT_NEAR(XAfter(0.5), 0.5f, tolerance);

    EXPECT_FALSE(animator.GetBool("Crouched"));
    animator.SetBool("Crouched", true);
    EXPECT_TRUE(animator.GetBool("Crouched"));
}

TEST_F(AnimatorTest, AtSpeedZeroOrPausedThePoseHoldsAndIsStillWrittenEveryFrame) {
    animator.Play("Walk", 0.5f);
    animator.speed = 0;
    EXPECT_NEAR(XAfter(1), 0.5f, tolerance);
    hand.SetLocalPosition({-3, 0, 0});
    EXPECT_NEAR(XAfter(1.0 / 60), 0.5f, tolerance);
    animator.speed = 2;
    EXPECT_NEAR(XAfter(0.25), 1, tolerance);

    // Paused, it still rewrites what code moved, so that what code lays over the pose each frame cannot pile up.
    world.time.scale = 0;
    hand.SetLocalPosition({-3, 0, 0});
    EXPECT_NEAR(XAfter(1.0 / 60), 1, tolerance);
}

TEST_F(AnimatorTest, TellsWhatIsPlayingAndWhatFadesInAndCanFadeIntoTheSameState) {
    animator.Play("Walk");
    EXPECT_FALSE(animator.InTransition());
    EXPECT_EQ(animator.NextState(), "");
    RunFor(0.5);

    animator.CrossFade("Walk", 0.5f, 1);
    EXPECT_TRUE(animator.InTransition());
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_EQ(animator.NextState(), "Walk");
    // Halfway: the old pass, now at 0.75 of a metre, and the new one, at 1.25, half each.
    EXPECT_NEAR(XAfter(0.25), 1, tolerance);
    EXPECT_NEAR(XAfter(0.25), 1.5f, tolerance);
    EXPECT_FALSE(animator.InTransition());
    EXPECT_TRUE(animator.HasState("Walk"));
    EXPECT_FALSE(animator.HasState("Walk", 1));
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPose) {
    animator.Play("Hold", 0.5f);
    EXPECT_NEAR(XAfter(0.25), 4.5f, tolerance);
    EXPECT_NEAR(XAfter(3), 6, tolerance);
    EXPECT_EQ(animator.CurrentState(), "Hold");
}

TEST_F(AnimatorTest, BadOrdersAreWarnedOfOnceAndHarmNothing) {
    animator.Play("Walk");
    animator.Play("Fly");
    animator.CrossFade("Fly", 0.1f);
    // An infinite speed must leave Walk at its start, at exactly 0, and adds nothing to the
    // warnings checked below.
    animator.SetFloat("Pace", infinity);
    EXPECT_EQ(XAfter(0.1), 0);
    EXPECT_EQ(animator.CurrentState(), "Walk");

    // From here on the reference to the hand is dead, while the animator goes on playing a clip
    // that names it.
    hand.DestroyNow();
    RunFrames(2);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Fly")));
}

}  // namespace
