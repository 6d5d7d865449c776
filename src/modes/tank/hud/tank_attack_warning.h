#pragma once

#include "modes/round/ui_indicator_enemy_shoot.h"

/// The ring that an enemy of the road puts over himself before he fires. Unlike the fortress's warning it stays on the
/// screen once full, until the enemy fires or gives up and hides it.
class TankAttackWarning final : public UIIndicatorEnemyShoot {
public:
    TankAttackWarning() { hideWhenFull = false; }
};
