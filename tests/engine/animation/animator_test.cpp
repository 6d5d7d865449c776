#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace {

constexpr float tolerance = 1e-3f;

AnimationClip Slide(float fromX, float toX, float duration, bool loops) {
    return {duration, loops, {{.node = "Hand", .positions = {{fromX, 0, 0}, {toX, 0, 0}}}}};
}

class AnimatorTest : public WorldTest {
protected:
    const AnimationClip still = Slide(0, 0, 1, true);
    const AnimationClip far = Slide(10, 10, 1, true);
    const AnimationClip walk = Slide(0, 2, 2, true);
    const AnimationClip dash = Slide(0, 4, 1, true);
    const AnimationClip reach = Slide(0, 6, 1, false);
    const AnimationClip twist{
        1, false, {{.node = "Hand", .rotations = BakeTurns(1, {{0, {}}, {0.5f, {0, 90, 0}, Ease::InQuad}})}}};
    const AnimationGraph graph{{
        {.name = "Still", .clip = &still},
        {.name = "Far", .clip = &far},
        {.name = "Walk", .clip = &walk, .speedParameter = "Pace"},
        {.name = "Move", .blend = {{1, &walk}, {3, &dash}}, .blendParameter = "Hurry"},
        {.name = "Reach", .clip = &reach, .returnFade = 0.5f},
        {.name = "Twist", .clip = &twist},
    }};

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
};

TEST_F(AnimatorTest, LoopsFromAnOffsetAtTheSpeedOfItsParameter) {
    animator.Play("Walk", 0.5f);
    EXPECT_NEAR(XAfter(0.5), 1, tolerance);
    animator.SetFloat("Pace", 3);
    EXPECT_NEAR(XAfter(0.5), 0.5f, tolerance);
}

TEST_F(AnimatorTest, AFadeThatInterruptsAnotherStartsFromWhatShows) {
    animator.CrossFade("Far", 1);
    EXPECT_NEAR(XAfter(0.4), 4, tolerance);
    animator.CrossFade("Still", 1);
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
    EXPECT_NEAR(XAfter(1), 0, tolerance);
}

TEST_F(AnimatorTest, AnActionFadesBackToTheDefaultState) {
    animator.Play("Reach");
    EXPECT_NEAR(XAfter(0.5), 3, tolerance);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Still"; }, 0.55));
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
}

TEST_F(AnimatorTest, BlendedClipsKeepInStep) {
    animator.SetFloat("Hurry", 2);
    animator.Play("Move");
    EXPECT_NEAR(animator.Duration("Move"), 1.5f, tolerance);
    EXPECT_NEAR(XAfter(0.75), 1.5f, tolerance);
    animator.SetFloat("Hurry", 9);
    EXPECT_NEAR(XAfter(0.25), 3, tolerance);
}

TEST_F(AnimatorTest, WhatAStateDoesNotMoveRestsAndWhatNoStateMovesIsLeftAlone) {
    RunFrames(1);
    hand.SetLocalScale(2);
    animator.Play("Twist");
    EXPECT_NEAR(XAfter(0.25), 7, tolerance);
    EXPECT_NEAR(hand.Yaw(), 22.5f, 0.1f);
    EXPECT_EQ(hand.LocalScale(), Vec3{2});
}

TEST_F(AnimatorTest, StandsStillWhenPausedOrDisabledUnlessOnUnscaledTime) {
    animator.Play("Walk");
    world.time.scale = 0;
    EXPECT_EQ(XAfter(0.5), 0);
    animator.useUnscaledTime = true;
    EXPECT_NEAR(XAfter(0.5), 0.5f, tolerance);

    animator.SetEnabled(false);
    hand.SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(XAfter(0.5), -1);
    animator.SetEnabled(true);
    EXPECT_NEAR(XAfter(0.5), 1, tolerance);
}

TEST_F(AnimatorTest, BadOrdersAreWarnedOfOnceAndHarmNothing) {
    animator.Play("Walk");
    animator.Play("Fly");
    animator.CrossFade("Fly", 0.1f);
    animator.SetFloat("Pace", infinity);
    EXPECT_EQ(XAfter(0.1), 0);
    EXPECT_EQ(animator.CurrentState(), "Walk");

    hand.DestroyNow();
    RunFrames(2);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Fly")));
}

}  // namespace
