#include "modes/football/match/football_feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "foundation/audio/vibration.h"
#include "foundation/variables/variable_so.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

/// How far `speed` lies from the least audible speed to `fullSpeed`, in [0, 1]; 0 when the two are equal.
float Strength(float speed, float least, float fullSpeed) {
    return fullSpeed == least ? 0 : Clamp01((speed - least) / (fullSpeed - least));
}

}  // namespace

void FootballFeedback::PlayBallImpact(SoundSettingMulti* sound, float speed) {
    if (speed < m.minimumImpactSpeed) return;
    BallHaptic(speed, m.fullImpactSpeed);
    if (!sound) return;
    const float q = Strength(speed, m.minimumImpactSpeed, m.fullImpactSpeed);
    sound->Play(m, 0.12f + 0.88f * std::min(1.0f, std::sqrt(q)));
}

void FootballFeedback::BallHaptic(float speed, float fullSpeed) {
    if (!m.vibrationEnabled || !m.vibrationEnabled->Value() || speed < m.minimumImpactSpeed) return;
    // On unscaled time, which runs as real time does but stands still within a frame.
    const auto now = static_cast<float>(Time().UnscaledNow());
    if (now < m.nextImpactPulse) return;
    m.nextImpactPulse = now + m.impactHapticCooldown;
    Pulse(Strength(speed, m.minimumImpactSpeed, fullSpeed));
}

void FootballFeedback::Pulse(float strength) {
    if (!m.vibrationEnabled || !m.vibrationEnabled->Value()) return;
    const float s = Clamp01(strength);
    // The preset kind names the pattern, for a motor that plays only presets; the pulse is what a plain motor plays.
    const char* kind = s < 0.33f  ? "Football Light Impact"
                       : s < 0.7f ? "Football Medium Impact"
                                  : "Football Heavy Impact";
    const HapticPulse pulse{.delay = 0,
                            .duration = static_cast<int>(std::nearbyint(14 + 51 * s)),
                            .strength = static_cast<int>(std::nearbyint(45 + 200 * s))};
    Vibrate(m.vibrationEnabled, {kind, {pulse}});
}
