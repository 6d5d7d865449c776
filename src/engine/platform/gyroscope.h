#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

/// The phone's gyroscope, or the keys that stand in for one. With the phone held flat, turning right is a negative
/// rate about z.
class Gyroscope final : public System {
public:
    /// A real sensor's latest reading in radians a second. Whoever has a sensor calls this before every frame.
    void Report(Vec3 radiansPerSecond) {
        sensorRate = radiansPerSecond;
        hasSensor = true;
    }

    bool IsPresent() const { return hasSensor || keysTurn; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    /// Radians a second about the phone's axes; zero while disabled.
    Vec3 RotationRate() const;

    SystemOrder Order() const override { return SystemOrder::Gyroscope; }
    void OnPhase(Phase phase) override;

private:
    friend class TurningKeys;

    Vec3 sensorRate;
    bool hasSensor = false;
    bool enabled = false;
    bool keysTurn = false;
    int keyDirection = 0;  // 1 is to the right
    float keyHeldFor = 0;
};

/// While it is enabled, A and D and the arrows turn the phone: slowly at first, for fine aim, and faster when held.
/// For scenes that have no turning keys of their own.
class TurningKeys final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
