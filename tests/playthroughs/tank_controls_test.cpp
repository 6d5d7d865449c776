// The tank's controls in its real scene: which presses reach the road, and which widgets change sides.

#include "modes/tank/control/tank_input_controller.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/hud/tank_ui_set_left_hand.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "support/playthrough_test.h"

namespace {

using namespace Tulvarin::TankMode;
using Kind = PointerEvent::Kind;

/// A run under way on an empty road, so that only the player's own presses fire.
class TankControlsTest : public PlaythroughTest {
protected:
    TankControlsTest() {
        Launch();
        Play("load Tank\nwait 0.5");
        for (const auto& spawner : driver->GetWorld().FindAll<TankLevelSpawner>()) spawner->SetEnabled(false);
        Play("tap Continue\nwait 0.5");
    }

    static TankWeaponController& Weapons() { return *TankGameplayManager::Instance->weapons; }
    static bool Following() { return TankGameplayManager::Instance->input->Gesture().Active(); }

    /// Taps there, then holds a finger there for longer than a tap, and says whether the tank took the hold as its own.
    bool HoldIsFollowed(Vec2 point) {
        driver->Touch(Kind::Down, point);
        driver->Touch(Kind::Up, point);
        driver->Wait(0.1);
        driver->Touch(Kind::Down, point);
        driver->Wait(0.4);
        const bool followed = Following() && Weapons().SmallGunHeld();
        driver->Touch(Kind::Up, point);
        driver->Wait(0.1);
        return followed;
    }

    /// Up and down the screen, which neither steers nor fires.
    void Drag(float x) {
        driver->Touch(Kind::Down, {x, 900});
        driver->Touch(Kind::Move, {x, 1300});
        driver->Touch(Kind::Up, {x, 1300});
        driver->Wait(0.1);
    }

    /// Where the middle of each of these stands across the screen.
    std::vector<float> Middles(const std::vector<std::string>& nodes) {
        std::vector<float> middles;
        for (const std::string& node : nodes) {
            const auto element = driver->FindVisible(node);
            middles.push_back(element ? element->rect->ScreenRect().Center().x : -1);
        }
        return middles;
    }
};

TEST_F(TankControlsTest, NoButtonFiresTheTankButAPressOnTheRoadOrTheGaugeIsItsOwn) {
    std::vector<std::string> pressed;
    for (const UIElement& element : driver->VisibleElements()) {
        if (!element.pressable || !driver->IsUncovered(element)) continue;
        if (element.GetNode().FindInParents<TankUISetLeftHand>()) continue;
        pressed.push_back(element.GetNode().Path());
        EXPECT_FALSE(HoldIsFollowed(element.rect->ScreenRect().Center())) << element.GetNode().Path();
        if (TankGameplayManager::Instance->State() == TankGameState::Paused) {
            Play("key down Escape\nkey up Escape\nwait 0.6");  // the pause slides away before the road is free
        }
    }
    EXPECT_THAT(pressed, testing::Contains(testing::HasSubstr("Missile Button")));
    EXPECT_EQ(Weapons().ShellsFired() + Weapons().SmallBulletsFired(), 0);

    // Those are only pictures on the road. Each press is lifted far up the screen, where it neither steers nor fires.
    for (const char* picture : {"Status Block", "Shell Block", "Score Plate"}) {
        const Vec2 point = driver->FindVisible(picture)->rect->ScreenRect().Center();
        driver->Touch(Kind::Down, point);
        driver->Wait(0.05);
        EXPECT_TRUE(Following()) << picture;
        driver->Touch(Kind::Move, point + Vec2{0, 400});
        driver->Touch(Kind::Up, point + Vec2{0, 400});
        driver->Wait(0.1);
    }
}

TEST_F(TankControlsTest, ALeftHandedPlayerHasTheShellsTheScoreAndTheMissileOnTheRightAndTheGaugeStays) {
    const std::vector<std::string> sided{"Shell Block", "Score Plate", "Ring", "Missile Button"};
    const std::vector<std::string> fixed{"Status Block", "Aim Dial"};
    const auto onLeft = [&] {
        std::vector<bool> left;
        for (const float middle : Middles(sided)) left.push_back(middle > 0 && middle < 540);
        return left;
    };
    const std::vector<float> fixedAtFirst = Middles(fixed);
    EXPECT_THAT(onLeft(), testing::Each(true));

    Drag(540);  // the middle counts as the left half
    EXPECT_THAT(onLeft(), testing::Each(false));
    EXPECT_EQ(Middles(fixed), fixedAtFirst);
    Drag(300);
    EXPECT_THAT(onLeft(), testing::Each(false));
    Drag(541);
    EXPECT_THAT(onLeft(), testing::Each(true));
}

}  // namespace
