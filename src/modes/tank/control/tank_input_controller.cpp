#include "modes/tank/control/tank_input_controller.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_scene.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/hud/tank_ui_set_left_hand.h"
#include "modes/tank/match/tank_gameplay_manager.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float shortestSwipe = 24;  // screen units

}  // namespace

void TankInputController::Initialize(TankGameplayManager& manager) {
    game = manager;
    Cancel();
}

void TankInputController::Cancel() {
    gesture.Cancel();
    fingerId.reset();
    // Also as the scene is torn down, when the weapons may have gone first.
    if (game && game->weapons) game->weapons->SetSmallGunHeld(false);
}

void TankInputController::OnFrame() {
    if (!game) return;
    const Input& input = Service<Input>();
    if (!game->IsPlaying()) {
        if (game->State() == TankGameState::Paused && input.WasPressed(Key::Escape)) game->SetPaused(false);
        Cancel();
        return;
    }
    const Pointer* finger = gesture.Active() ? FindFollowedFinger() : BeginGesture();
    if (gesture.Active()) FollowGesture(finger);
    ReadKeys();
    // A lane change, a shot or Escape above may have ended play, and with it the guns.
    if (!game->IsPlaying()) return;
    const bool ctrlHeld = input.IsHeld(Key::LeftControl) || input.IsHeld(Key::RightControl);
    game->weapons->SetSmallGunHeld(gesture.Holding() || ctrlHeld);
}

const Pointer* TankInputController::BeginGesture() {
    for (const Pointer& pointer : Service<Input>().Pointers()) {
        if (!pointer.pressedThisFrame || IsOverInterface(pointer)) continue;
        fingerId = pointer.id;
        gesture.Begin(pointer.pressPosition, Time().UnscaledNow());
        return &pointer;
    }
    return nullptr;
}

const Pointer* TankInputController::FindFollowedFinger() const {
    // It came down in an earlier frame; a new press under the same number, as the mouse makes, is another finger.
    for (const Pointer& pointer : Service<Input>().Pointers()) {
        if (pointer.id == fingerId && !pointer.pressedThisFrame) return &pointer;
    }
    return nullptr;
}

void TankInputController::FollowGesture(const Pointer* pointer) {
    if (!pointer || pointer->canceled) {
        Cancel();
        return;
    }
    const double now = Time().UnscaledNow();
    if (const int direction = gesture.Move(pointer->position, now, SwipeThreshold(), holdDelay)) {
        game->motor->ChangeLane(direction);
    }
    if (pointer->releasedThisFrame) {
        fingerId.reset();
        if (gesture.End(now, holdDelay)) game->weapons->TryFireShell();
    }
}

void TankInputController::ReadKeys() const {
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::Left)) game->motor->ChangeLane(-1);
    if (input.WasPressed(Key::Right)) game->motor->ChangeLane(+1);
    if (input.WasPressed(Key::Space)) game->weapons->TryFireShell();
    if (input.WasPressed(Key::Escape)) game->SetPaused(true);
}

float TankInputController::SwipeThreshold() const {
    const Vec2 screen = ScreenSize();
    return std::max(shortestSwipe, swipeScreenFraction * std::min(screen.x, screen.y));
}

bool TankInputController::IsOverInterface(const Pointer& pointer) {
    const UIScene* ui = World::Current().FindService<UIScene>();
    if (!ui) return false;
    // The shooting area lies over the whole screen, and is the screen as far as the gestures are concerned.
    const auto isShootingArea = [](const Node& node) {
        return static_cast<bool>(node.FindInParents<TankUISetLeftHand>());
    };
    // The missile's button hides itself as it takes a press, and lets the point through to the shooting area.
    if (const Handle<PointerHandler> taker = ui->TakerOfPress(pointer.id)) return !isShootingArea(taker->GetNode());
    const std::optional<UIElement> top = ui->ElementAt(pointer.pressPosition);
    return top && !isShootingArea(top->GetNode());
}

void TankInputController::OnFocus(bool focused) {
    if (!focused) LoseFocus();
}

void TankInputController::OnPause(bool paused) {
    if (paused) LoseFocus();
}

void TankInputController::LoseFocus() {
    Cancel();
    if (game && game->IsPlaying()) game->SetPaused(true);
}

}  // namespace Tulvarin::TankMode
