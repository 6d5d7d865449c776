#include "engine/platform/haptics.h"

#include "engine/platform/sdl_vibrator.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view enabledKey = "Haptics.Enabled";

std::vector<HapticPulse> PulsesOf(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Selection: return {{0, 10, 70}};
        case HapticImpact::Success: return {{0, 30, 150}, {70, 50, 255}};
        case HapticImpact::Warning: return {{0, 50, 255}, {90, 30, 150}};
        case HapticImpact::Failure: return {{0, 35, 200}, {45, 35, 200}, {45, 70, 255}};
        case HapticImpact::Light: return {{0, 20, 90}};
        case HapticImpact::Medium: return {{0, 35, 170}};
        case HapticImpact::Heavy: return {{0, 70, 255}};
        case HapticImpact::Rigid: return {{0, 15, 255}};
        case HapticImpact::Soft: return {{0, 60, 70}};
    }
    return {};
}

}  // namespace

HapticPattern HapticPattern::Preset(std::string name, HapticImpact impact) {
    return {std::move(name), PulsesOf(impact)};
}

void Haptics::OpenDevice() {
    UseDevice(OpenSdlVibrator());
}

bool Haptics::IsEnabled() const {
    return Prefs().GetInt(enabledKey, 1) != 0;
}

void Haptics::SetEnabled(bool on) {
    Prefs().SetInt(enabledKey, on ? 1 : 0);
    if (!on) pending.clear();
}

void Haptics::Play(const HapticPattern& pattern) {
    if (pattern.pulses.empty() || !IsEnabled()) return;
    played.Add(pattern.name);
    if (!vibrator) return;

    pending.assign(pattern.pulses.rbegin(), pattern.pulses.rend());
    restingSince = Time().RealNow();
    PlayDuePulse();
}

void Haptics::OnPhase(Phase phase) {
    if (phase == Phase::EndFrame && vibrator) PlayDuePulse();
}

void Haptics::PlayDuePulse() {
    const double now = Time().RealNow();
    if (pending.empty() || now < restingSince + pending.back().delay / 1000.0) return;

    const HapticPulse pulse = pending.back();
    pending.pop_back();
    vibrator->Pulse(Clamp01(static_cast<float>(pulse.strength) / 255), pulse.duration);
    restingSince = now + pulse.duration / 1000.0;
}
