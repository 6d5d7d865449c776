#pragma once

#include "modes/tank/hud/tank_ui_status.h"

/// The heat and health gauge in the top corner, which the match shows with the rest of its HUD, and the layer over the
/// HUD that holds the enemies' attack warnings.
Tulvarin::TankMode::TankUIStatus& AddTankStatus(Node& scene, Tulvarin::TankMode::TankGameplayManager& game);

/// The look of an attack warning: a warning sign whose rim fills red, and stays full until the enemy fires. For its
/// pooled template.
void BuildTankAttackWarning(Node& marker);
