#pragma once

#include "modes/tank/hud/tank_ui_ammo.h"
#include "modes/tank/hud/tank_ui_score.h"

/// The tank's shell in its rack above the multiplier ring, with the count of every shell the tank holds beneath.
TankUIAmmo& AddTankShellWidget(Node& scene);
/// The multiplier ring of five, one a hit of a streak's group, with the score beside it.
TankUIScore& AddTankScoreWidget(Node& scene);
