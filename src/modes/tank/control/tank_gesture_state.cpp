/*
 * Sorts one press by how far it has moved from its origin and how long it has lasted: Begin starts
 * it, Move reports at most one swipe, and End tells whether it was a tap.
 */
#include "modes/tank/control/tank_gesture_state.h"

namespace Tulvarin::TankMode {

void TankGestureState::Begin(Vec2 point, double time) {
    active = true;
    holding = swiped = dragged = false;
    origin = point;
    started = time;
}

int TankGestureState::Move(Vec2 point, double time, float swipeThreshold, float holdDelay) {
    if (!active || swiped) return 0;
    const Vec2 delta = point - origin;
    if (Length(delta) >= dragShare * swipeThreshold) {
        holding = false;
        dragged = true;
    }
    // With a threshold of 60, 70 across and 50 up is a swipe, as 70 exceeds 1.2 * 50 = 60.
    if (std::abs(delta.x) >= swipeThreshold && std::abs(delta.x) > horizontalBias * std::abs(delta.y)) {
        holding = false;
        swiped = true;
        return delta.x > 0 ? 1 : -1;
    }
    if (!dragged && time - started >= holdDelay) holding = true;
    return 0;
}

bool TankGestureState::End(double time, float holdDelay) {
    const bool tap = active && !swiped && !dragged && !holding && time - started < holdDelay;
    // Clears the flags that the tap test reads, so it must follow it.
    Cancel();
    return tap;
}

void TankGestureState::Cancel() {
    active = holding = swiped = dragged = false;
}

}  // namespace Tulvarin::TankMode
