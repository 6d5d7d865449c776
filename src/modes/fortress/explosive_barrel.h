#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/shake.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/fortress/sniper_target.h"

class PrefabsSO;

/// Blows up when the hero's bullet reaches it, and takes the enemies near it along.
class ExplosiveBarrel final : public Component, public ISniperTarget {
public:
    PrefabsSO* prefab = nullptr;
    std::string barrelPrefabName = "Barrel";
    Handle<Node> modelHolder;   // hidden by the explosion
    Handle<Node> modelHolderT;  // scaled in whenever the barrel appears
    TweenSettings<float> startScaleTS{.from = 0, .to = 1};
    float destroyDelay = 5;  // seconds from the explosion to the return to the pool

    LayerMask enemyLayerMask;  // empty: all layers
    float damageRadius = 5;
    float explosionForce = 50;
    float explosionUpwardsModifier = 1;
    TaskTags killTaskTypes;

    Handle<ParticleSystem> explodeFX;
    SoundSetting explodeSound;
    const BoolSO* isVibrate = nullptr;
    HapticPattern explodeVibratePattern;
    ShakeSettings explodeCameraShakeSettings;

    /// Raised right after the explosion: its place is free again.
    Event<ExplosiveBarrel&> Released;

    void Explode();

    Handle<Node> HitTransform() const override { return GetNode(); }
    bool CanBeHit() const override { return !hasExploded && IsActiveAndEnabled(); }
    void ReceiveSniperHit(float /*damage*/) override { Explode(); }

protected:
    void OnEnable() override;

private:
    void PlayEffects();
    void DamageNearbyEnemies() const;
    void SetIntact(bool intact);
    Routine DestroyAfterDelay();

    bool hasExploded = false;
};
