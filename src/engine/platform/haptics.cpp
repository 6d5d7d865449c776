/*
 * Turns impacts and curves into lists of pulses and feeds them to the motor one at a time. Play
 * stores the list reversed, so that the next pulse can be popped off the back, and tries the first
 * at once; the end of each frame plays the next when it is due. `restingSince` is the moment from
 * which that pulse's delay counts.
 */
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

double SecondsOf(const HapticPulse& pulse) {
    return (std::max(0, pulse.delay) + std::max(0, pulse.duration)) / 1000.0;
}

}  // namespace

HapticPattern HapticPattern::Preset(std::string name, HapticImpact impact) {
    return {std::move(name), PulsesOf(impact)};
}

int HapticPattern::Milliseconds() const {
    int total = 0;
    for (const HapticPulse& pulse : pulses) total += std::max(0, pulse.delay) + std::max(1, pulse.duration);
    return total;
}

int HapticCurve::Milliseconds() const {
    return (duration <= 0 ? defaultDuration : std::max(shortestDuration, duration)) + std::max(0, delay);
}

HapticPattern HapticCurve::ToPattern() const {
    const int length = Milliseconds() - std::max(0, delay);
    const int steps = Clamp(samples, 1, length);  // each at least a millisecond long
    HapticPattern pattern{name, {}};
    int begun = 0;
    for (int i = 0; i < steps; ++i) {
        // Rounding the running end, not each length, makes the steps add up exactly: 10 ms in 4
        // steps end at 2, 5, 7 and 10.
        const int ends = length * (i + 1) / steps;
        const float middle = (static_cast<float>(i) + 0.5f) / static_cast<float>(steps);
        const float strength = Clamp01(intensity.Evaluate(middle)) * static_cast<float>(Clamp(maxAmplitude, 0, 255));
        // Only the first step carries the delay, so the rest follow without a gap.
        pattern.pulses.push_back({i == 0 ? std::max(0, delay) : 0, ends - begun, RoundToInt(strength)});
        begun = ends;
    }
    return pattern;
}

void Haptics::OpenDevice() {
    UseDevice(OpenSdlVibrator());
}

bool Haptics::IsEnabled() const {
    return Prefs().GetInt(enabledKey, 1) != 0;
}

void Haptics::SetEnabled(bool on) {
    Prefs().SetInt(enabledKey, on ? 1 : 0);
    // A pattern under way plays no further pulses.
    if (!on) pending.clear();
}

void Haptics::Play(const HapticPattern& pattern) {
    if (pattern.pulses.empty() || !IsEnabled()) return;
    // Recorded before the motor is looked for, so the record is kept on a machine without one.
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
    // Steps shorter than a frame that went by unplayed are let go; the last always plays.
    while (pending.size() > 1 && now >= restingSince + SecondsOf(pending.back())) {
        // Moves on as if the pulse had played. With three 10 ms steps and 25 ms gone, two are
        // dropped, the base becomes 20 ms and the third plays.
        restingSince += SecondsOf(pending.back());
        pending.pop_back();
    }
    if (pending.empty() || now < restingSince + pending.back().delay / 1000.0) return;

    const HapticPulse pulse = pending.back();
    pending.pop_back();
    vibrator->Pulse(Clamp01(static_cast<float>(pulse.strength) / 255), pulse.duration);
    // Counted from now, not from when the pulse was due, so that a late pulse still gets its full
    // length before the next replaces it.
    restingSince = now + pulse.duration / 1000.0;
}
