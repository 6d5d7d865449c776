/*
 * Turns game events into camera shakes and vibrations, which run as two separate channels. Each
 * channel keeps the level and end time of its last effect, and lets a new one in once that time is
 * over or if its level is at least as high. Hits, gunfire and explosions also stop at the dead
 * flag, which PlayDeath sets and Initialize clears. Initialize picks the camera node and its rest
 * position, to which a cut shake returns.
 */
#include "modes/tank/control/tank_feedback.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/variables/variable_so.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"

namespace Tulvarin::TankMode {

namespace {

// A weapon's level steps of an eighth of a medium pulse's strength.
constexpr float weaponStepIntensity = 130.0f / 255.0f * 0.125f;
constexpr float weaponSharpness = 0.6f;
constexpr int weaponSamples = 16;
constexpr double millisecondsPerSecond = 1000;

}  // namespace

// The level here sets the strength, not the priority: level 3 starts at 3 * 130 / 255 * 0.125,
// about 0.19, and falls to 0.
HapticCurve TankFeedback::WeaponPulse(std::string name, int level, int milliseconds, HapticImpact fallback) {
    return {.name = std::move(name),
            .intensity = Curve::Linear({{0, static_cast<float>(level) * weaponStepIntensity}, {1, 0}}),
            .duration = milliseconds,
            .sharpness = weaponSharpness,
            .samples = weaponSamples,
            .fallback = fallback,
            .delay = 0,
            .maxAmplitude = 255};
}

HapticPattern TankFeedback::Pulse(std::string name, int milliseconds, int strength) {
    return {std::move(name), {{.delay = 0, .duration = milliseconds, .strength = strength}}};
}

void TankFeedback::Initialize(TankGameplayManager& manager) {
    // Comes before the rest position is read below, or a shake still running could leave its
    // offset in it.
    StopShake();
    dead = false;
    shakeUntil = vibrationUntil = 0;
    shakeLevel = vibrationLevel = 0;
    // Without a view camera the target stays empty: shakes are dropped, but vibrations still play.
    const Handle<Camera> camera = manager.aim ? manager.aim->viewCamera : Handle<Camera>{};
    shakeTarget = camera ? Handle<Node>(camera->GetNode()) : Handle<Node>{};
    if (shakeTarget) cameraRestPosition = shakeTarget->LocalPosition();
}

void TankFeedback::PlayHit() {
    if (dead) return;
    Shake(hitShake, hitLevel);
    Vibrate(hitVibration, hitLevel);
}

void TankFeedback::PlayDeath(bool shakeCamera) {
    // The death is recorded even when shakeCamera is false, and a second call does nothing.
    if (std::exchange(dead, true) || !shakeCamera) return;
    Shake(deathShake, deathLevel);
    Vibrate(deathVibration, deathLevel);
}

void TankFeedback::PlayCannonFire() {
    if (dead) return;
    Shake(cannonFireShake, cannonFireShakeLevel);
    Vibrate(cannonFireVibration, cannonFireVibrationLevel);
}

void TankFeedback::PlaySmallGunFire() {
    if (!dead) Vibrate(smallGunVibration, smallGunLevel);
}

void TankFeedback::PlayCannonExplosion() {
    if (dead) return;
    Shake(cannonExplosionShake, cannonExplosionShakeLevel);
    Vibrate(cannonExplosionVibration, cannonExplosionVibrationLevel);
}

void TankFeedback::Play(const ShakeSettings& settings, int level, const HapticPattern& pattern, int hapticLevel) {
    Shake(settings, level);
    Vibrate(pattern, hapticLevel);
}

void TankFeedback::Shake(const ShakeSettings& settings, int level) {
    if (!shakeTarget) return;
    // An equal level passes: a second hit restarts the shake, while cannon fire at level 2 is
    // dropped during a hit at level 8.
    if (Time().Now() < shakeUntil && level < shakeLevel) return;
    // Puts the camera back at rest first, so that offsets from cut shakes don't add up.
    StopShake();
    shake = ShakeLocalPosition(*shakeTarget, settings);
    shakeLevel = level;
    shakeUntil = Time().Now() + settings.duration;
}

void TankFeedback::StopShake() {
    if (!shake.IsRunning()) return;
    shake.Stop();
    if (shakeTarget) shakeTarget->SetLocalPosition(cameraRestPosition);
}

bool TankFeedback::CanVibrate(int level) const {
    if (!isVibrate || !isVibrate->Value()) return false;
    return Time().Now() >= vibrationUntil || level >= vibrationLevel;
}

void TankFeedback::Felt(int level, int milliseconds) {
    vibrationLevel = level;
    // The divisor is a double, so 45 ms becomes 0.045 s; whole-number division would give 0.
    vibrationUntil = Time().Now() + milliseconds / millisecondsPerSecond;
}

void TankFeedback::Vibrate(const HapticPattern& pattern, int level) {
    if (!CanVibrate(level)) return;
    Service<Haptics>().Play(pattern);
    // Reached only by an effect that played, so a dropped one doesn't prolong the wait.
    Felt(level, pattern.Milliseconds());
}

void TankFeedback::Vibrate(const HapticCurve& curve, int level) {
    if (!CanVibrate(level)) return;
    Service<Haptics>().Play(curve);
    Felt(level, curve.Milliseconds());
}

}  // namespace Tulvarin::TankMode
