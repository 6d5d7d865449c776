/*
 * Explodes once per appearance: effects and blast come first, then the model and colliders go, and
 * after a delay the node is released or destroyed. Enabling the node again restores all of it, so
 * a pooled barrel can be reused.
 */
#include "modes/fortress/explosive_barrel.h"

#include "engine/physics/collider.h"
#include "foundation/graphics/camera_manager.h"
#include "foundation/prefabs/self_release.h"
#include "modes/shared/blast.h"

void ExplosiveBarrel::Explode() {
    // Further hits during the delay change nothing; OnEnable() clears the flag.
    if (std::exchange(hasExploded, true)) return;
    PlayEffects();
    DamageNearbyEnemies();
    SetIntact(false);
    StartRoutine(DestroyAfterDelay());
}

void ExplosiveBarrel::OnEnable() {
    hasExploded = false;
    SetIntact(true);
    if (explodeFX) explodeFX->Stop(ParticleStop::StopEmittingAndClear);
    if (modelHolderT) TweenUniformScale(*modelHolderT, startScaleTS);
}

void ExplosiveBarrel::PlayEffects() {
    if (explodeFX) explodeFX->Play();
    explodeSound.Play(*this);
    Vibrate(isVibrate, explodeVibratePattern);
    if (const auto camera = CameraManager::CurrentCam()) {
        ShakeLocalPosition(camera->GetNode(), explodeCameraShakeSettings);
    }
}

void ExplosiveBarrel::DamageNearbyEnemies() const {
    const Blast blast{.center = GetNode().Position(),
                      .radius = damageRadius,
                      .victimLayers = enemyLayerMask == LayerMask{} ? LayerMask::All() : enemyLayerMask,
                      .force = explosionForce,
                      .upwardsModifier = explosionUpwardsModifier};
    blast.Strike(killTaskTypes);
}

void ExplosiveBarrel::SetIntact(bool intact) {
    // The node itself stays active, because the delay routine still runs on it.
    if (modelHolder) modelHolder->SetActive(intact);
    for (const auto& collider : GetNode().FindAllInChildren<Collider>()) collider->SetEnabled(intact);
}

Routine ExplosiveBarrel::DestroyAfterDelay() {
    // Raised before the wait, so listeners need not sit out the delay.
    Released.Raise(*this);
    if (destroyDelay > 0) co_await Seconds(destroyDelay);
    ReleaseOrDestroy(GetNode(), prefab, barrelPrefabName);
}
