#pragma once

#include "engine/animation/animator.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/shared/character_model.h"
#include "modes/shared/character_variables.h"

class IntSO;

/// Fires at the hero again and again, with a warning before each shot.
class CharacterShoot final : public Component {
public:
    Handle<CharacterVariables> enemyVariables;
    Handle<Node> t;
    Handle<CharacterModel> model;
    Handle<Animator> anim;
    std::string shootAnimName;
    PrefabsSO* prefab = nullptr;
    std::string shootBulletPrefabName = "EnemyBullet";

    float warningTime = 1;               // seconds, whether or not the warning is shown
    IntSO* showSymbolSetting = nullptr;  // warnings are shown while it is above 0
    std::string warningPrefabName;
    Handle<Node> warningObjectPos;    // none: `t`
    Vec2 warningOffset;               // screen units
    TaskTags enemyShootingTaskTypes;  // reported for a kill while the warning shows

    void StartShoot();
    void StopShoot();
    bool IsShooting() const { return shootingRoutine.IsRunning(); }
    /// His warning is on the screen, and he has not yet fired.
    bool IsWarning() const { return warningIndicator.IsShowing(); }
    void AddDeathTaskTypes(TaskTags& taskTypes) const;

private:
    bool IsDead() const { return CharacterVariables::SayDead(enemyVariables); }
    Routine Shooting();
    /// False when none is wanted, or none can be made.
    bool ShowWarning();
    void Fire() const;

    RoutineHandle shootingRoutine;
    ShotWarning warningIndicator;
};
