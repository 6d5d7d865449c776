/*
 * Checks tweens, sequences and shakes by running the world's frames and comparing what they leave
 * in a float or in a node's transform. Slide ties its tween to the fixture's node and counts
 * completions, which lets a test tell a tween that finished from one that was stopped or died with
 * its node.
 */
#include "engine/tween/shake.h"
#include "support/world_test.h"

namespace {

class TweenTest : public WorldTest {
protected:
    Tween Slide(TweenTiming timing, float to = 10) {
        return TweenField(node, value, {.to = to, .timing = std::move(timing)}).OnComplete([&] { ++completions; });
    }

    Node& node = world.CreateNode("Target", {1, 2, 3});
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime) {
    const Tween tween = Slide({.duration = 1}, 0.7f);
    RunFrames(30);
    // Thirty frames are half the second. The default ease has then covered 1 − 0.5² = 0.75 of the
    // way.
    EXPECT_NEAR(value, 0.75f * 0.7f, 1e-4f);
    RunFrames(29);
    EXPECT_TRUE(tween.IsRunning());
    RunFrames(1);
    // Compared exactly, since the last frame must leave the target itself and not a rounded
    // neighbour.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopLeavesTheValueCompleteJumpsAndDeathIsQuiet) {
    Tween tween = Slide({.duration = 1, .ease = Ease::Linear});
    RunFor(0.5);
    tween.Stop();
    // After Stop this must do nothing: the value stays at 5 and no completion is counted.
    tween.Complete();
    RunFor(1);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_EQ(completions, 0);

    // Complete also skips the start delay, so the value jumps without a frame being run.
    Slide({.duration = 1, .startDelay = 5}).Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);

    tween = Slide({.duration = 1}, 0);
    node.DestroyNow();
    EXPECT_FALSE(tween.IsRunning());
    RunFor(2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoCyclesWaitOutTheirDelaysAndComeBack) {
    Slide({.duration = 1, .ease = Ease::Linear, .cycles = 2, .cycleMode = CycleMode::Yoyo, .startDelay = 1});
    // Samples at each half second: one second of delay, one up to 10, the delay again, then one
    // back to 0. Both cycles together count as one completion.
    for (float expected : {0, 0, 5, 10, 10, 10, 5, 0}) {
        RunFor(0.5);
        EXPECT_NEAR(value, expected, 1e-2f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceRunsItsMembersOnItsOwnClock) {
    // Game time stands still, so the members move only if they follow the sequence's unscaled
    // clock instead of their own.
    world.time.scale = 0;
    const auto sequence = Sequence::Create(node, /*unscaled=*/true)
                              .Chain(Slide({.duration = 1}))
                              .Group(TweenUniformScale(node, {.to = 2, .timing = {.duration = 2}}))
                              .Chain(Slide({.duration = 1, .ease = Ease::Linear}, 20));
    // The scaling starts together with the first slide and lasts until 2 s, when the last slide
    // begins; at 2.5 s that one is halfway from 10 to 20.
    RunFor(2.5);
    EXPECT_EQ(node.LocalScale(), Vec3{2});
    EXPECT_NEAR(value, 15, 1e-2f);

    sequence.Complete();
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CompletingASequenceEndsOnTheMemberThatPlaysLast) {
    // The slide to 20 is inserted first but starts later, so the end value follows the time in the
    // sequence and not the order of the calls.
    Sequence::Create(node).Insert(1, Slide({}, 20)).Insert(0, Slide({}, 10)).Complete();
    EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, AShakeLeavesANodeWhereAShorterSlideHasTakenIt) {
    TweenLocalPosition(node, {.to = {9, 9, 9}, .timing = {.duration = 0.2f}});
    // The shake outlasts the slide by 0.3 s. It must take back only its own offset; restoring the
    // position it started from would undo the slide.
    ShakeLocalPosition(node, {.strength = Vec3{1}, .duration = 0.5f});
    RunFor(1);
    EXPECT_EQ(node.LocalPosition(), Vec3{9});
}

TEST_F(TweenTest, OverlappingAndStoppedShakesReturnToRest) {
    const Vec3 rest = node.LocalPosition();
    ShakeLocalPosition(node, {.strength = Vec3{1}, .duration = 0.5f});
    RunFor(0.2);
    EXPECT_NE(node.LocalPosition(), rest);

    // The first shake still has 0.3 s to run, so a rest position recorded now would be a shaken
    // one.
    const Tween second = ShakeView(node, 1, 5);
    RunFor(1);
    second.Stop();
    RunFrames(1);
    EXPECT_EQ(node.LocalPosition(), rest);
    EXPECT_EQ(node.LocalRotation(), Quat{});
}

}  // namespace
