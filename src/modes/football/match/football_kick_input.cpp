#include "modes/football/match/football_kick_input.h"

#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_match_hud.h"

namespace {

/// A press on the right half moves the score and the missile button to the left, away from the thumb.
void FollowThumb(FootballGameplayManager& match, float x) {
    if (match.matchHUD) match.matchHUD->SetScoreSide(x > World::screenWidth / 2);
}

}  // namespace

void FootballKickInput::OnPointerDown(const PointerEvent& event) {
    if (pointer || !match) return;
    // The finger went for a button that has moved to the other side since the last press: it kicks nothing, and
    // moves nothing back.
    if (match->matchHUD && match->matchHUD->TakeStrayPress(event.position)) return;
    if (!match->BeginKick()) return;
    FollowThumb(*match, event.position.x);
    pointer = event.id;
    startX = event.position.x;
}

void FootballKickInput::OnPointerDrag(const PointerEvent& event) {
    if (pointer != event.id || !match) return;
    match->SetSwipe((event.position.x - startX) / World::screenWidth);
}

void FootballKickInput::OnPointerUp(const PointerEvent& event) {
    if (pointer != event.id) return;
    pointer.reset();
    if (!match) return;
    // A finger that the game let go of, as when it lost focus, did not kick: the gesture is dropped.
    if (event.canceled) return match->CancelGesture();
    FollowThumb(*match, event.position.x);
    match->ReleaseKick();
}

void FootballKickInput::OnDisable() {
    pointer.reset();
    if (match) match->CancelGesture();
}
