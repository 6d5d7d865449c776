/*
 * Subtracts damage until health runs out and then hands over to `die`, and creates the hit
 * particles that the violence setting selects.
 */
#include "modes/shared/character_health.h"

#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"

void CharacterHealth::GetDamage(float damage, bool applyDeathForce, const TaskTags& damageTaskTypes) {
    if (CharacterVariables::SayDead(enemyVariables)) return;
    health -= damage;
    // Reaching exactly 0 is enough: 1 health and 1 damage kill. `die` must be set by then.
    if (health <= 0) die->Die(/*shouldRagdoll=*/true, applyDeathForce, damageTaskTypes);
}

void CharacterHealth::CreateHitParticles(Vec3 position, Vec3 direction) const {
    const int violence = violentEffect ? violentEffect->Value() : 1;
    const std::string& particle = violence <= 0 ? funParticle : violence == 1 ? defaultParticle : hitParticle;
    if (prefab && !particle.empty()) prefab->GetPrefab(particle).Create(position, LookRotation(direction));
}
