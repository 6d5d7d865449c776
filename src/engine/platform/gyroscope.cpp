/*
 * Adds the turning of keys and mouse to the sensor's rate. Enabled components put themselves in
 * the gyroscope's handles; at the Interface phase it sums their rates, and RotationRate uses that
 * sum until the next one.
 */
#include "engine/platform/gyroscope.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

Vec3 Gyroscope::RotationRate() const {
    if (!enabled) return {};
    // Right is negative about z: 100 degrees a second to the right takes about 1.75 from z.
    return sensorRate - Vec3{0, 0, standInRate * degToRad};
}

void Gyroscope::OnPhase(Phase phase) {
    if (phase != Phase::Interface) return;
    const float seconds = Time().UnscaledDelta();
    standInRate = (keys ? keys->TakeRate(seconds) : 0) + (drag ? drag->TakeRate(seconds) : 0);
}

float TurningKeys::TakeRate(float seconds) {
    const Input& input = Service<Input>();
    const auto isDown = [&](Key key) { return input.IsHeld(key) || input.WasPressed(key); };
    const int now = (isDown(Key::D) || isDown(Key::Right)) - (isDown(Key::A) || isDown(Key::Left));
    // A change of direction restarts the ramp. With a ramp of 0.12 s, a first frame of 0.03 s
    // gives a quarter of the rate.
    heldFor = now == direction ? heldFor + seconds : seconds;
    direction = now;
    const bool fine = isDown(Key::LeftShift) || isDown(Key::RightShift);
    const float ramp = rampSeconds > 0 ? Clamp01(heldFor / rampSeconds) : 1;
    return static_cast<float>(direction) * ramp * (fine ? fineDegreesPerSecond : degreesPerSecond);
}

void TurningKeys::OnEnable() {
    direction = 0;
    heldFor = 0;
    Service<Gyroscope>().keys = *this;
}

void TurningKeys::OnDisable() {
    Gyroscope& gyroscope = Service<Gyroscope>();
    // Another component may have taken the handle since, and must keep it.
    if (gyroscope.keys.Get() == this) gyroscope.keys = {};
}

float TurningDrag::TakeRate(float seconds) const {
    if (seconds <= 0) return 0;
    // Travel becomes a rate: 20 units in 0.02 s, at 0.1 degrees each, give 100 degrees a second.
    return sign * Service<Input>().TurningDrag().x * degreesPerUnit / seconds;
}

void TurningDrag::OnEnable() {
    Service<Gyroscope>().drag = *this;
}

void TurningDrag::OnDisable() {
    Gyroscope& gyroscope = Service<Gyroscope>();
    if (gyroscope.drag.Get() == this) gyroscope.drag = {};
}
