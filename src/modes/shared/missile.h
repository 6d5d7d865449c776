#pragma once

#include "engine/tween/shake.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "frontend/tasks/task_type_so.h"

class ParticleSystem;
class PrefabsSO;

/// A strike on one point: a model falls onto it and explodes, the wider the more was paid. It runs on scaled time.
class Missile final : public Component {
public:
    using ImpactCallback = std::function<void(Vec3)>;

    PrefabsSO* prefab = nullptr;  // without one it is destroyed, not pooled
    std::string missilePrefabName = "Missile";
    Handle<Node> modelHolder;  // optional
    Vec3 startModelOffset{0, 20, -10};
    Vec3 endModelOffset{0, -1, 0};
    float moveSpeed = 10;    // metres a second
    float destroyDelay = 5;  // seconds after the explosion

    LayerMask enemyLayerMask;
    float damageStartRadius = 5;
    float damageRadiusAddPerMagazine = 1;
    float explosionForce = 700;  // an impulse
    float explosionUpwardsModifier = 1;
    bool useDefaultDamage = true;  // off: only the impact callback does harm
    TaskTags killTaskTypes;

    Handle<ParticleSystem> explodeFX;  // optional
    Handle<Node> explodeFXT;
    const BoolSO* isVibrate = nullptr;
    SoundSetting startSound;
    HapticPattern startVibratePattern;
    SoundSetting explodeSound;
    HapticPattern explodeVibratePattern;
    ShakeSettings groundHitCameraShakeSettings;

    /// Starts the strike, or starts it over. `impact`, if given, hears the point once, at the explosion.
    void Initialize(Vec3 targetPosition, int magazineCount, ImpactCallback impact = {});

private:
    Routine Fly(int magazineCount);
    Routine Fall();
    void Explode(int magazineCount);
    void ShowExplosion(int magazineCount);
    void DestroyMissile();

    RoutineHandle flight;
    ImpactCallback onImpact;
};
