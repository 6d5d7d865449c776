#include "modes/zombie/run/zombie_stage_settings.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

float ZombieStageSettings::UpgradeProgress() const {
    return 0;
}
void ZombieStageSettings::Pulse(HapticImpact impact) const {}
