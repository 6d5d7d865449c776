#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

class TurningDrag;
class TurningKeys;

/// The phone's gyroscope, and what stands in for one on a desktop: the keys, and the mouse dragged with its right
/// button held. All that turns adds up, so that no source masks another. With the phone held flat, turning right is a
/// negative rate about z.
class Gyroscope final : public System {
public:
    /// A real sensor's latest reading in radians a second. Whoever has a sensor calls this before every frame.
    void Report(Vec3 radiansPerSecond) {
        sensorRate = radiansPerSecond;
        hasSensor = true;
    }

    bool IsPresent() const { return hasSensor || keys || drag; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    /// Radians a second about the phone's axes; zero while disabled.
    Vec3 RotationRate() const;

    SystemOrder Order() const override { return SystemOrder::Gyroscope; }
    void OnPhase(Phase phase) override;

private:
    friend class TurningKeys;
    friend class TurningDrag;

    Vec3 sensorRate;
    bool hasSensor = false;
    bool enabled = false;
    Handle<TurningKeys> keys;
    Handle<TurningDrag> drag;
    float standInRate = 0;  // degrees a second to the right, from the keys and the drag
};

/// While it is enabled, A and D and the arrows turn the phone: at a steady rate after a short ramp, and slowly, for
/// fine aim, while Shift is held. Released keys stop it at once. For scenes that have no turning keys of their own.
class TurningKeys final : public Component {
public:
    float degreesPerSecond = 100;     // a flank in about a second
    float fineDegreesPerSecond = 16;  // with Shift: a soldier at the arena's edge is about a degree across
    float rampSeconds = 0.12f;        // from rest to the full rate, so that a quick tap turns by under a degree

    /// Degrees a second to the right for this frame, which lasted `seconds`.
    float TakeRate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int direction = 0;  // 1 is to the right
    float heldFor = 0;  // seconds
};

/// While it is enabled, the mouse dragged with its right button held turns the phone by a fixed angle for each screen
/// unit of travel, so that a player can sweep to a target and settle on it.
class TurningDrag final : public Component {
public:
    float degreesPerUnit = 0.1f;  // the screen's width is a little more than a right angle
    float sign = 1;               // 1: a drag to the right turns the phone to the right

    /// Degrees a second to the right for this frame, which lasted `seconds`.
    float TakeRate(float seconds) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
