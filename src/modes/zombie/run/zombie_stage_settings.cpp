/*
 * Pools the levels bought on the upgrade tracks that are set into one share, and plays haptic
 * impacts only while a vibration setting is set and on.
 */
#include "modes/zombie/run/zombie_stage_settings.h"

#include <array>

#include "engine/scene/world.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"

float ZombieStageSettings::UpgradeProgress() const {
    int levels = 0;
    int maxLevels = 0;
    for (const UpgradeElementSO* track : std::array{magazines, reloadSeconds, shotRecovery, knifeRecovery, health}) {
        if (!track) continue;
        levels += track->GetLevel();
        maxLevels += track->GetMaxLevel();
    }
    // Levels are pooled, not averaged by track: 3 of 10 and 1 of 2 give 4 / 12. The zero test also
    // covers no track being set.
    return maxLevels == 0 ? 0 : static_cast<float>(levels) / static_cast<float>(maxLevels);
}

void ZombieStageSettings::Pulse(HapticImpact impact) const {
    if (!vibrationEnabled || !vibrationEnabled->Value()) return;
    Service<Haptics>().Play(HapticPattern::Preset("zombie pulse", impact));
}
