/*
 * Feeds touches and keys to the input service and checks what the tank makes of them: a lane
 * change, a shell, machine-gun fire or nothing. Most tests start with the run in play, while one
 * stays in the briefing to show that input is ignored there. The pushed events take effect when a
 * frame runs, so the helpers push and then run one. The tests with a canvas add panels and
 * buttons, to show which presses on the screen reach the tank.
 */
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_scene.h"
#include "modes/tank/hud/tank_ui_set_left_hand.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using Kind = PointerEvent::Kind;

class TankGestureTest : public TankTest {
protected:
    TankGestureTest() { Play(); }

    int Lane() const { return manager->motor->Lane(); }
    int Shells() const { return Weapons().ShellsFired(); }
    int Bullets() const { return Weapons().SmallBulletsFired(); }

    // Both events go in before the single frame, so the press and the release are handled
    // together.
    void Tap(Vec2 at, int finger = 0) {
        Service<Input>().Push({Kind::Down, finger, at});
        Service<Input>().Push({Kind::Up, finger, at});
        RunFrames(1);
    }

    // The method hides the type of the same name inside the class, hence ::Key for the parameter.
    // In Key::Right the lookup before :: skips functions, so the calls need no such prefix.
    void Key(::Key key, bool down) {
        Service<Input>().Push(key, down);
        RunFrames(1);
    }

    static constexpr Vec2 middle{540, 960};
};

TEST_F(TankGestureTest, OnAPortraitScreenSixtyUnitsAcrossSwipeOneLaneWhateverTheLengthOfTheSwipe) {
    Touch(Kind::Down, middle);
    Touch(Kind::Move, middle + Vec2{60, 40});
    EXPECT_EQ(Lane(), 2);
    // The press has had its swipe: going on to 400 units, more than six times the 60 needed, adds
    // no second lane, and lifting fires no shell.
    Touch(Kind::Move, middle + Vec2{400, 40});
    Touch(Kind::Up, middle + Vec2{400, 40});
    EXPECT_EQ(Lane(), 2);
    EXPECT_EQ(Shells(), 0);

    RunFor(1);
    Touch(Kind::Down, middle);
    Touch(Kind::Move, middle - Vec2{60, 0});
    Touch(Kind::Up, middle - Vec2{60, 0});
    EXPECT_EQ(Lane(), 1);
}

TEST_F(TankGestureTest, ADragThatIsNotClearlySidewaysNeitherSteersNorShoots) {
    Touch(Kind::Down, middle);
    // Sixty units across would be enough, but 55 upward make the drag too steep, where the 40 of
    // the swipe above did not.
    Touch(Kind::Move, middle + Vec2{60, 55});
    // Longer than a still finger needs to start the guns, so the drift must have ruled out the
    // hold as well.
    RunFor(0.5);
    Touch(Kind::Up, middle + Vec2{60, 55});
    EXPECT_EQ(Lane(), 1);
    EXPECT_EQ(Shells(), 0);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(TankGestureTest, AQuickTapFiresOneShellEvenWhenPressAndReleaseShareAFrame) {
    Tap(middle);
    EXPECT_EQ(Shells(), 1);

    RunFor(2);
    Touch(Kind::Down, middle);
    // A press of 0.2 s that drifts 10 units still counts as a tap.
    RunFor(0.2);
    Touch(Kind::Up, middle + Vec2{10, 0});
    EXPECT_EQ(Shells(), 2);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(TankGestureTest, AStillHoldFiresTheMachineGunsUntilItLiftsAndFiresNoShell) {
    Touch(Kind::Down, middle);
    RunFor(0.2);
    EXPECT_FALSE(Weapons().SmallGunHeld());
    RunFor(0.1);
    EXPECT_TRUE(Weapons().SmallGunHeld());
    // The hold began somewhere between 0.2 and 0.3 s and has already fired two bullets.
    EXPECT_EQ(Bullets(), 2);
    Touch(Kind::Up, middle);
    EXPECT_FALSE(Weapons().SmallGunHeld());
    EXPECT_EQ(Shells(), 0);

    // Moving away ends a hold, and the press may still swipe.
    Touch(Kind::Down, middle);
    RunFor(0.3);
    Touch(Kind::Move, middle + Vec2{40, 0});
    EXPECT_FALSE(Weapons().SmallGunHeld());
    // The swipe is measured from where the finger came down: 70 units in all, though just 30 since
    // the last move.
    Touch(Kind::Move, middle + Vec2{70, 0});
    EXPECT_EQ(Lane(), 2);
}

TEST_F(TankGestureTest, ASecondFingerIsIgnoredAndMustComeDownAgainOnceTheFirstLifts) {
    Touch(Kind::Down, middle, 0);
    Touch(Kind::Down, middle, 1);
    Touch(Kind::Move, middle + Vec2{100, 0}, 1);
    EXPECT_EQ(Lane(), 1);
    Touch(Kind::Up, middle, 0);
    // The second finger has been down since before the first lifted, so neither this move nor its
    // release counts; the one shell is the first finger's tap.
    Touch(Kind::Move, middle - Vec2{100, 0}, 1);
    Touch(Kind::Up, middle - Vec2{100, 0}, 1);
    EXPECT_EQ(Lane(), 1);
    EXPECT_EQ(Shells(), 1);
}

TEST_F(TankGestureTest, TheKeysSteerFireAndHoldTheGuns) {
    Key(Key::Right, true);
    Key(Key::Right, false);
    EXPECT_EQ(Lane(), 2);
    Key(Key::Left, true);
    Key(Key::Left, false);
    EXPECT_EQ(Lane(), 1);
    Key(Key::Space, true);
    EXPECT_EQ(Shells(), 1);
    // Space is still down here, and the guns answer to their own key all the same.
    Key(Key::RightControl, true);
    EXPECT_TRUE(Weapons().SmallGunHeld());
    Key(Key::RightControl, false);
    EXPECT_FALSE(Weapons().SmallGunHeld());
}

// Does not call Play(), so each run starts out in the briefing.
class TankBriefingInputTest : public TankTest {};

TEST_F(TankBriefingInputTest, NothingIsDoneBeforePlayAndAFingerDownWhenPlayStartsMustLiftFirst) {
    RunFrames(2);
    Touch(Kind::Down, {540, 960});
    Touch(Kind::Move, {700, 960});
    Touch(Kind::Up, {700, 960});
    // After the swipe, a tap and the fire key, all within one frame.
    Service<Input>().Push({Kind::Down, 0, {540, 960}});
    Service<Input>().Push({Kind::Up, 0, {540, 960}});
    Service<Input>().Push(Key::Space, true);
    RunFrames(1);
    EXPECT_EQ(manager->motor->Lane(), 1);
    EXPECT_EQ(Weapons().ShellsFired(), 0);

    Touch(Kind::Down, {540, 960});
    manager->StartGame();
    // Long enough for a hold had the finger come down during play; lifting it afterwards is no tap
    // either.
    RunFor(0.5);
    Touch(Kind::Up, {540, 960});
    EXPECT_EQ(Weapons().SmallBulletsFired(), 0);
    EXPECT_EQ(Weapons().ShellsFired(), 0);
}

TEST_F(TankGestureTest, APressOnAPanelStartsNothingButOneOnTheShootingAreaIsAPressOnTheScreen) {
    Service<UIScene>();
    Spawn([](Node& scene) {
        Node& controls = AddCanvas(scene, "Controls").GetNode();
        Node& area = AddImage(controls, "Shoot Area", Stretched(), {}).GetNode();
        area.Get<Image>().blocksTouches = true;
        area.Add<TankUISetLeftHand>();
        // Centred 600 above the middle of the screen, at {540, 1560}, where the first tap lands.
        AddImage(controls, "Panel", Centered({400, 400}, {0, 600}), {}).blocksTouches = true;
        // The fortress's switch marks no shooting area for the tank: under it is only a panel.
        Node& fortressArea =
            AddImage(controls, "Fortress Area", At(anchors::bottomLeft, {200, 200}, {400, 400}), {}).GetNode();
        fortressArea.Get<Image>().blocksTouches = true;
        fortressArea.Add<UISetLeftHand>();
    });
    RunFrames(1);

    Tap({540, 1560});
    Tap({200, 200});
    EXPECT_EQ(Shells(), 0);
    // Below the panel and to the right of the fortress's area, so the shooting area itself is
    // touched.
    Tap({540, 300});
    EXPECT_EQ(Shells(), 1);
}

TEST_F(TankGestureTest, AButtonThatHidesAsItTakesAPressKeepsItFromTheShootingAreaBeneath) {
    Service<UIScene>();
    Spawn([](Node& scene) {
        Node& controls = AddCanvas(scene, "Controls").GetNode();
        Node& area = AddElement(controls, "Shoot Area");
        area.Add<PointerArea>();
        area.Add<TankUISetLeftHand>();
        // As the missile's button does, so that the finger aims at the road through it.
        Node& button = AddImage(controls, "Button", Centered({300, 300}), {}).GetNode();
        auto& group = button.Add<CanvasGroup>();
        // Once pressed, the button lets touches through to the area beneath while the finger is
        // still down. The press must stay with the button even so, or it would fire a shell or
        // start the guns.
        button.Add<PointerArea>().Pressed.Subscribe(group,
                                                    [&group](const PointerEvent&) { group.blocksTouches = false; });
        button.Add<PointerArea>().Released.Subscribe(group,
                                                     [&group](const PointerEvent&) { group.blocksTouches = true; });
    });
    RunFrames(1);

    // Tried as a tap and as a hold, since either could reach the guns. The release in between
    // makes the button block touches again.
    Tap(middle);
    Touch(Kind::Down, middle);
    RunFor(0.5);
    Touch(Kind::Up, middle);
    EXPECT_EQ(Shells(), 0);
    EXPECT_EQ(Bullets(), 0);
    Tap({540, 300});
    EXPECT_EQ(Shells(), 1);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
