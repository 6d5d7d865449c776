#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/name_record.h"
#include "engine/math/curve.h"
#include "engine/scene/system.h"

enum class HapticImpact { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

struct HapticPulse {
    int delay = 0;       // milliseconds of rest before it
    int duration = 20;   // milliseconds
    int strength = 255;  // 0 to 255
};

/// A vibration, held as a setting. One with no pulses plays nothing.
struct HapticPattern {
    std::string name;
    std::vector<HapticPulse> pulses;

    /// A standard impact under a name of the caller's.
    static HapticPattern Preset(std::string name, HapticImpact impact);

    /// How long it lasts, rests included; each pulse counts at least 1 ms.
    int Milliseconds() const;
};

/// A vibration whose strength follows a curve over its length, held as a setting.
struct HapticCurve {
    static constexpr int defaultDuration = 160;  // milliseconds, for a duration of 0 or less
    static constexpr int shortestDuration = 10;  // milliseconds

    std::string name;
    Curve intensity;                              // 0 to 1, over times from 0 to 1
    int duration = 0;                             // milliseconds
    float sharpness = 0.5f;                       // 0 to 1, for a motor that can vary how crisp it feels
    int samples = 16;                             // steps of constant strength that a plain motor plays it in
    HapticImpact fallback = HapticImpact::Light;  // for a motor that plays only the standard impacts
    int delay = 0;                                // milliseconds of rest before it
    int maxAmplitude = 255;                       // the strength at intensity 1, 0 to 255

    /// How long it lasts, the rest before it included.
    int Milliseconds() const;
    /// The steps that a plain motor plays, each at the curve's intensity half way through it.
    HapticPattern ToPattern() const;
};

/// The motor of a phone or a game pad.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Replaces the pulse under way. `strength` is in [0, 1].
    virtual void Pulse(float strength, int milliseconds) = 0;
};

/// Plays one vibration pattern at a time, on real time.
class Haptics final : public System {
public:
    /// The name of every pattern that starts.
    NameRecord played;

    /// Opens the machine's first haptic device. With none, patterns are simply not felt.
    void OpenDevice();
    void UseDevice(std::unique_ptr<Vibrator> device) { vibrator = std::move(device); }

    /// The facility's own stored switch, on until it is turned off. Callers test the player's setting besides.
    bool IsEnabled() const;
    void SetEnabled(bool on);

    /// Drops what is left of the pattern before it.
    void Play(const HapticPattern& pattern);
    void Play(const HapticCurve& curve) { Play(curve.ToPattern()); }

    SystemOrder Order() const override { return SystemOrder::Haptics; }
    void OnPhase(Phase phase) override;
    void OnSuspend() override { pending.clear(); }

private:
    void PlayDuePulse();

    std::unique_ptr<Vibrator> vibrator;
    std::vector<HapticPulse> pending;  // the next one last
    double restingSince = 0;
};
