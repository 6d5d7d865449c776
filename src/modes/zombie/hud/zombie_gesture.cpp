/*
 * Feeds one finger's events to `stroke` and passes its outcome to the run as a shot or a knife
 * strike. The run is asked for leave only at the press, so a stroke once begun is followed to its
 * end or until Cancel.
 */
#include "modes/zombie/hud/zombie_gesture.h"

#include "engine/scene/world.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

// Scales with the screen's width: a fraction of 0.05 on 1000 pixels gives 50. Without settings the
// stage's defaults serve.
float ZombieGesture::Threshold() const {
    const float fraction = game && game->settings ? game->settings->swipeFraction : ZombieStageSettings{}.swipeFraction;
    return fraction * ScreenSize().x;
}

bool ZombieGesture::HoldingAim() const {
    const float delay = game && game->settings ? game->settings->aimHoldDelay : ZombieStageSettings{}.aimHoldDelay;
    return stroke.IsHolding(Time().Now(), delay);
}

void ZombieGesture::Cancel() {
    stroke.Forget();
}

void ZombieGesture::OnPointerDown(const PointerEvent& event) {
    if (stroke.IsTracking() || !game || !game->CanStartGesture()) return;
    // The half that was touched decides which way the HUD is laid out, on each new press.
    if (game->hud) game->hud->SetSide(event.position.x > ScreenSize().x / 2);
    stroke.Press(event.id, event.position, Time().Now());
}

void ZombieGesture::OnPointerDrag(const PointerEvent& event) {
    if (stroke.IsTracking(event.id)) stroke.Drag(event.position, Threshold());
}

void ZombieGesture::OnPointerUp(const PointerEvent& event) {
    if (!stroke.IsTracking(event.id)) return;
    if (event.canceled) {  // the game lost the finger: the player released nothing
        Cancel();
        return;
    }
    const ZombieStroke::Outcome outcome = stroke.Release(event.position, Threshold());
    if (!game) return;
    switch (outcome) {
        // The sign is the side of the strike, +1 for right.
        case ZombieStroke::Outcome::KnifeRight: game->Knife(+1); break;
        case ZombieStroke::Outcome::KnifeLeft: game->Knife(-1); break;
        case ZombieStroke::Outcome::Shot: game->Shoot(); break;
        case ZombieStroke::Outcome::None: break;
    }
}
