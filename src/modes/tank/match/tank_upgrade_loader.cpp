/*
 * Loads the upgrade levels first and the records second, skipping either asset when it is unset.
 */
#include "modes/tank/match/tank_upgrade_loader.h"

#include "modes/tank/match/tank_progress_so.h"
#include "modes/tank/match/tank_upgrade_set_so.h"

namespace Tulvarin::TankMode {

void TankUpgradeLoader::OnEnable() {
    if (upgrades) upgrades->Load();
    if (progress) progress->Load();
}

}  // namespace Tulvarin::TankMode
