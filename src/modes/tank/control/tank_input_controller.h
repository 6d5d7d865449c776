#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "modes/tank/control/tank_gesture_state.h"

struct Pointer;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// Turns one finger into the tank's orders: a sideways swipe changes lane, a tap fires the cannon, and a still hold
/// fires the machine guns until it lifts. The keys do the same on a desktop. It follows the first finger that comes
/// down on the open screen, or on the shooting area, and ignores the others.
class TankInputController final : public Component {
public:
    float holdDelay = 0.25f;             // unscaled seconds before a still press becomes a hold
    float swipeScreenFraction = 0.055f;  // of the shorter side of the screen

    const TankGestureState& Gesture() const { return gesture; }

    void Initialize(TankGameplayManager& manager);
    /// Lets go of the finger and stops the machine guns.
    void Cancel();

protected:
    void OnFrame() override;
    void OnDisable() override { Cancel(); }
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    /// The finger that began a gesture, if one did.
    const Pointer* BeginGesture();
    const Pointer* FindFollowedFinger() const;
    void FollowGesture(const Pointer* pointer);
    void ReadKeys() const;
    float SwipeThreshold() const;
    /// On a button or a panel, rather than on the road or the shooting area.
    static bool IsOverInterface(const Pointer& pointer);
    void LoseFocus();

    Handle<TankGameplayManager> game;
    TankGestureState gesture;
    std::optional<int> fingerId;  // the mouse has a number of its own
};

}  // namespace Tulvarin::TankMode
