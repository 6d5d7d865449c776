/*
 * Works out the tank's stats and hands them to health, weapons and motor, after readying the
 * feedback and the death. The manager calls Initialize as it wakes, once the saved upgrades are
 * loaded.
 */
#include "modes/tank/match/tank_init.h"

#include "engine/math/scalar.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_die.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_upgrade_set_so.h"

namespace Tulvarin::TankMode {

float TankInit::Value(const UpgradeElementSO* upgrade, bool useOverride, float value) {
    // The same number serves as override and as fallback: 100 hit points without a track, whether
    // the override is on or off.
    return useOverride ? value : TankUpgradeSetSO::Value(upgrade, value);
}

void TankInit::Initialize(TankGameplayManager& manager) {
    if (feedback) feedback->Initialize(manager);
    die->Initialize(manager);
    health->Initialize(manager, Value(healthUpgradeEntity, useHealthUpgradeValue, healthUpgradeValue));
    weapons->Initialize(
        manager,
        RoundToInt(Value(magazineNumberUpgradeEntity, useMagazineNumberUpgradeValue, magazineNumberUpgradeValue)),
        Value(reloadUpgradeEntity, useReloadUpgradeValue, reloadUpgradeValue),
        Value(heatDurationUpgradeEntity, useHeatDurationUpgradeValue, heatDurationUpgradeValue));
    // The manager has initialized the motor by now, so this speed comes after its set-up.
    motor->laneChangeSpeed = Value(laneChangeUpgradeEntity, useLaneChangeUpgradeValue, laneChangeUpgradeValue);
}

}  // namespace Tulvarin::TankMode
