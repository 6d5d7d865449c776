#pragma once

#include "foundation/audio/sound_setting.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/shared/character_variables.h"

class IntSO;
class PrefabsSO;

/// What a mode does when a character's health runs out.
class IMortal {
public:
    virtual ~IMortal() = default;

    virtual void Die(bool shouldRagdoll, bool applyDeathForce, const TaskTags& damageTaskTypes) = 0;
};

/// A character's health, and the sound and particles of a hit on it.
class CharacterHealth final : public Component {
public:
    Handle<CharacterVariables> enemyVariables;
    float health = 1;
    Handle<IMortal> die;
    SoundSettingMulti hitSound;
    PrefabsSO* prefab = nullptr;
    IntSO* violentEffect = nullptr;                            // chooses among the three below
    std::string funParticle = "Bullet Hit Enemy Fun";          // 0 or less
    std::string defaultParticle = "Bullet Hit Enemy Default";  // 1, or no setting
    std::string hitParticle = "Bullet Hit Enemy";              // 2 or more

    /// Plays no effects: whoever dealt the damage does.
    void GetDamage(float damage, bool applyDeathForce, const TaskTags& damageTaskTypes = {});
    void PlayHitSound() { hitSound.Play(*this); }
    void CreateHitParticles(Vec3 position, Vec3 direction) const;
};
