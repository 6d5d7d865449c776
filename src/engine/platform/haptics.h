#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/name_record.h"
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

    void OnPhase(Phase phase) override;
    void OnSuspend() override { pending.clear(); }

private:
    void PlayDuePulse();

    std::unique_ptr<Vibrator> vibrator;
    std::vector<HapticPulse> pending;  // the next one last
    double restingSince = 0;
};
