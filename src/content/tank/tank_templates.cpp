/*
 * Fills the given registry with the tank mode's templates by handing it to three registrars.
 */
#include "content/tank/tank_templates.h"

#include "content/tank/tank_effects.h"
#include "content/tank/tank_enemies.h"

void RegisterTankTemplates(PrefabsSO& prefabs) {
    RegisterTankEnemyTemplates(prefabs);
    RegisterTankShotTemplates(prefabs);
    RegisterTankEffectTemplates(prefabs);
}
