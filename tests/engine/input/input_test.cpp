/*
 * Feeds raw key and pointer events to the input service and checks what one frame makes of them,
 * then checks how a window maps to the game's screen. Pushed events wait for the next frame, so
 * each test runs a frame before it looks.
 */
#include "engine/input/input.h"

#include "engine/platform/desktop_window.h"
#include "engine/platform/screen_fit.h"
#include "support/world_test.h"

namespace {

using InputTest = WorldTest;
using Kind = PointerEvent::Kind;

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsStillSeen) {
    Input& input = Service<Input>();
    input.Push({Kind::Down, 0, {5, 6}});
    input.Push({Kind::Up, 0, {5, 6}});
    input.Push(Key::A, true);
    input.Push(Key::A, false);

    RunFrames(1);
    ASSERT_EQ(input.Pointers().size(), 1);
    EXPECT_TRUE(input.Pointers()[0].pressedThisFrame && input.Pointers()[0].releasedThisFrame);
    EXPECT_TRUE(input.WasPressed(Key::A) && input.WasReleased(Key::A));
    RunFrames(1);
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_FALSE(input.WasPressed(Key::A));
}

TEST_F(InputTest, LosingFocusReleasesEachFingerOnceWhereItLay) {
    Input& input = Service<Input>();
    input.Push({Kind::Down, 0, {5, 6}});
    input.Push(Key::Left, true);
    RunFrames(1);
    input.Push({Kind::Move, 0, {7, 8}});
    input.Push({Kind::Down, 1, {9, 9}});
    ChangeFocus(world, false);

    RunFrames(1);
    EXPECT_FALSE(input.IsAnythingHeld());
    const auto events = input.PointerEvents();
    // In order: the move, the second finger's press, then one cancelled release for each finger.
    ASSERT_EQ(events.size(), 4);
    EXPECT_TRUE(events[2].canceled && events[3].canceled);
    EXPECT_EQ(events[2].position, Vec2(7, 8));
    // A rule that polls the fingers sees them let go by the game, not by the player.
    ASSERT_EQ(input.Pointers().size(), 2);
    EXPECT_TRUE(input.Pointers()[0].canceled && input.Pointers()[0].releasedThisFrame);
}

TEST(ScreenFitTest, TheScreenFollowsTheWindowUntilBarsAreNeeded) {
    EXPECT_EQ(ScreenFit({540, 960}).screenSize, Vec2(1080, 1920));
    // At a width of 1080 this window would be 4800 high; the height stops at 2400.
    EXPECT_EQ(ScreenFit({450, 2000}).screenSize, Vec2(1080, 2400));

    const ScreenFit wide({1600, 800});
    EXPECT_EQ(wide.screenSize, Vec2(1080, 1440));
    // A 3:4 screen fills 600 of the 1600 pixels, leaving bars of 500 on either side. Window y runs
    // down and screen y up, so the window's top is 1440.
    EXPECT_THAT(wide.ToScreen({500 / 1600.0f, 0}), IsNear(Vec2{0, 1440}, 1e-2f));
}

}  // namespace
