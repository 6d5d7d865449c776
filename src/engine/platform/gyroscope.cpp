#include "engine/platform/gyroscope.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace {

// A quick tap of a key turns by under a degree, which is less than the width of a soldier at 60 m.
constexpr float fineTurnRate = 9;  // degrees a second
constexpr float fullTurnRate = 140;
constexpr float fineTurnTime = 0.08f;  // seconds held before it speeds up
constexpr float fullTurnTime = 0.9f;

}  // namespace

Vec3 Gyroscope::RotationRate() const {
    if (!enabled) return {};
    const float keyRate = Lerp(fineTurnRate, fullTurnRate, SmoothStep(fineTurnTime, fullTurnTime, keyHeldFor));
    return sensorRate - Vec3{0, 0, static_cast<float>(keyDirection) * keyRate * degToRad};
}

void Gyroscope::OnPhase(Phase phase) {
    if (phase != Phase::Interface) return;
    const Input& input = Service<Input>();
    const auto isDown = [&](Key key) { return input.IsHeld(key) || input.WasPressed(key); };
    const int direction = keysTurn ? (isDown(Key::D) || isDown(Key::Right)) - (isDown(Key::A) || isDown(Key::Left)) : 0;
    keyHeldFor = direction == keyDirection ? keyHeldFor + Time().UnscaledDelta() : 0;
    keyDirection = direction;
}

void TurningKeys::OnEnable() {
    Service<Gyroscope>().keysTurn = true;
}

void TurningKeys::OnDisable() {
    Service<Gyroscope>().keysTurn = false;
}
