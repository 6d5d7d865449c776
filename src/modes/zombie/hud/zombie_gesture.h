#pragma once

#include "engine/ui/pointer_handler.h"
#include "modes/zombie/hud/zombie_stroke.h"

class ZombieGameplayManager;

/// The run's touch surface: one finger's tap shoots, a still hold brakes the walk, a sideways swipe strikes with
/// the knife. Other fingers are ignored until it is lifted.
class ZombieGesture final : public PointerHandler {
public:
    Handle<ZombieGameplayManager> game;

    /// Pixels a finger must travel to count as moved.
    float Threshold() const;
    /// A finger is down, has not moved, and has been down for the hold delay.
    bool HoldingAim() const;
    /// Forgets the finger.
    void Cancel();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { Cancel(); }

private:
    ZombieStroke stroke;
};
