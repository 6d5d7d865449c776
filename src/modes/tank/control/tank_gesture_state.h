#pragma once

#include "engine/math/vector.h"

namespace Tulvarin::TankMode {

/// One press of one finger, from its touch to its release: it swipes once, holds, taps, or does nothing.
class TankGestureState {
public:
    /// A finger is down and followed.
    bool Active() const { return active; }
    /// The machine guns fire while this holds.
    bool Holding() const { return holding; }
    /// The press has had its one lane change.
    bool Swiped() const { return swiped; }

    /// `point` in screen units, `time` in unscaled seconds.
    void Begin(Vec2 point, double time);
    /// -1 for a swipe to the left, +1 to the right, else 0. A move of more than 0.55 of the swipe distance ends any
    /// hold and rules out a tap; a still press becomes a hold after `holdDelay` seconds.
    int Move(Vec2 point, double time, float swipeThreshold, float holdDelay);
    /// True for a tap: a press released within `holdDelay` that never moved far, held or swiped.
    bool End(double time, float holdDelay);
    void Cancel();

private:
    static constexpr float dragShare = 0.55f;      // of the swipe distance
    static constexpr float horizontalBias = 1.2f;  // a swipe goes this much further across than up or down

    bool active = false;
    bool holding = false;
    bool swiped = false;
    bool dragged = false;
    Vec2 origin;
    double started = 0;
};

}  // namespace Tulvarin::TankMode
