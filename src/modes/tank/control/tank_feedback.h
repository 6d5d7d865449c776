#pragma once

#include "engine/scene/node.h"
#include "engine/tween/shake.h"
#include "modes/tank/match/tank_parts.h"

class BoolSO;

namespace Tulvarin::TankMode {

/// Shakes the view camera and vibrates the phone for what befalls the player's tank. Each effect has a level: one
/// still running is cut only by one of its own level or higher, and a weaker one is dropped until it has run its
/// time. Once the tank is destroyed, only an escape is still felt.
class TankFeedback final : public Component, public ITankFeedback {
public:
    static constexpr int smallGunLevel = 1;
    static constexpr int escapeLevel = 1;
    static constexpr int cannonFireShakeLevel = 2;
    static constexpr int cannonFireVibrationLevel = 3;
    static constexpr int cannonExplosionShakeLevel = 3;
    static constexpr int cannonExplosionVibrationLevel = 4;
    static constexpr int hitLevel = 8;
    static constexpr int deathLevel = 10;

    /// A curve that falls straight from `level` steps of a light pulse to nothing over `milliseconds`.
    static HapticCurve WeaponPulse(std::string name, int level, int milliseconds, HapticImpact fallback);
    /// One pulse, `milliseconds` long at `strength` (0 to 255).
    static HapticPattern Pulse(std::string name, int milliseconds, int strength);

    const BoolSO* isVibrate = nullptr;  // none: nothing vibrates
    // Strengths are metres of the camera's local offset.
    ShakeSettings hitShake{.strength = {0.2f, 0.2f, 0}, .duration = 0.3f, .frequency = 12};
    ShakeSettings cannonFireShake{.strength = {0.05f, 0.05f, 0}, .duration = 0.16f, .frequency = 12};
    ShakeSettings cannonExplosionShake{.strength = {0.075f, 0.075f, 0}, .duration = 0.22f, .frequency = 12};
    ShakeSettings deathShake{.strength = {0.25f, 0.25f, 0}, .duration = 0.5f, .frequency = 12};
    HapticPattern hitVibration = Pulse("tank_hit", 45, 130);
    HapticCurve cannonFireVibration = WeaponPulse("tank_cannon_fire", 3, 25, HapticImpact::Light);
    HapticCurve cannonExplosionVibration = WeaponPulse("tank_cannon_explosion", 4, 30, HapticImpact::Light);
    HapticCurve smallGunVibration = WeaponPulse("tank_small_gun", 1, 15, HapticImpact::Soft);
    HapticPattern deathVibration{
        "tank_death",
        {{.delay = 0, .duration = 100, .strength = 230}, {.delay = 60, .duration = 140, .strength = 255}}};

    bool IsDead() const { return dead; }

    /// Takes the turret aim's view camera, where it rests now, as the one to shake.
    void Initialize(TankGameplayManager& manager) override;
    void PlayHit() override;
    void PlayDeath(bool shakeCamera) override;
    void PlayCannonFire() override;
    void PlaySmallGunFire() override;
    void PlayCannonExplosion() override;
    /// Felt even after the tank's death.
    void PlayPattern(const HapticPattern& pattern, int priority) override { Vibrate(pattern, priority); }
    void PlayEscape(const HapticPattern& pattern) { Vibrate(pattern, escapeLevel); }
    /// Any shake and vibration, each at its own level.
    void Play(const ShakeSettings& settings, int level, const HapticPattern& pattern, int hapticLevel);

protected:
    void OnDisable() override { StopShake(); }

private:
    void Shake(const ShakeSettings& settings, int level);
    void StopShake();
    void Vibrate(const HapticPattern& pattern, int level);
    void Vibrate(const HapticCurve& curve, int level);
    bool CanVibrate(int level) const;
    void Felt(int level, int milliseconds);

    Handle<Node> shakeTarget;
    Vec3 cameraRestPosition;
    Tween shake;
    double shakeUntil = 0;  // game seconds
    double vibrationUntil = 0;
    int shakeLevel = 0;
    int vibrationLevel = 0;
    bool dead = false;
};

}  // namespace Tulvarin::TankMode
