/*
 * Runs a strike as one routine: the model falls, the explosion is shown and does its damage, and
 * after a delay the object is released. `Initialize` resets everything an earlier flight may have
 * left, so one object can be used again. The magazine count travels through the routine and widens
 * both the effect and the damage.
 */
#include "modes/shared/missile.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "foundation/graphics/camera_manager.h"
#include "foundation/prefabs/self_release.h"
#include "modes/shared/blast.h"
#include "modes/shared/tank_enemy.h"

namespace {

constexpr float effectGrowthPerMagazine = 0.1f;

void StrikeTankEnemies(const Blast& blast) {
    for (const Handle<ITankEnemy>& enemy : World::Current().FindAll<ITankEnemy>()) {
        if (!enemy || !enemy->IsAlive()) continue;
        const Vec3 point = enemy->AimPoint();
        // Tank enemies are measured by their aim point alone, so one whose body reaches into the
        // sphere is spared if that point lies outside.
        if (Distance(point, blast.center) > blast.radius) continue;
        enemy->Hit(TankProjectileKind::Shell, std::numeric_limits<float>::max(), point,
                   Normalized(point - blast.center), blast.center);
    }
}

}  // namespace

void Missile::Initialize(Vec3 targetPosition, int magazineCount, ImpactCallback impact) {
    onImpact = std::move(impact);
    // The old flight has to end before the model is moved back, or two routines would move it and
    // explode in turn.
    flight.Stop();
    GetNode().SetPosition(targetPosition);
    if (modelHolder) {
        modelHolder->SetActive(true);
        modelHolder->SetLocalPosition(startModelOffset);
    }
    if (explodeFX) explodeFX->Stop(ParticleStop::StopEmittingAndClear);
    startSound.Play(*this);
    Vibrate(isVibrate, startVibratePattern);
    // A negative count is treated as 0, which keeps the radius from shrinking below its start
    // value.
    flight = StartRoutine(Fly(std::max(magazineCount, 0)));
}

Routine Missile::Fly(int magazineCount) {
    if (modelHolder) co_await Fall();
    Explode(magazineCount);
    if (destroyDelay > 0) co_await Seconds(destroyDelay);
    DestroyMissile();
}

Routine Missile::Fall() {
    // With the default offsets the model covers about 23.3 metres, so it falls for some 2.3
    // seconds at speed 10. A speed of 0 or less skips the fall, which would otherwise never end.
    while (moveSpeed > 0 && modelHolder->LocalPosition() != endModelOffset) {
        const float step = moveSpeed * Time().Delta();
        modelHolder->SetLocalPosition(MoveTowards(modelHolder->LocalPosition(), endModelOffset, step));
        co_await NextFrame();
    }
    modelHolder->SetLocalPosition(endModelOffset);
}

void Missile::Explode(int magazineCount) {
    const Vec3 center = GetNode().Position();
    // The callback is taken out of the field before it runs, so it is heard once, and one that is
    // set during the call is not wiped.
    if (const ImpactCallback impact = std::exchange(onImpact, {})) impact(center);
    ShowExplosion(magazineCount);

    // With the defaults, 3 magazines give a radius of 5 + 1 * 3 = 8.
    const float radius = damageStartRadius + damageRadiusAddPerMagazine * static_cast<float>(magazineCount);
    if (!useDefaultDamage || radius <= 0) return;
    const Blast blast{center, radius, enemyLayerMask, explosionForce, explosionUpwardsModifier};
    StrikeTankEnemies(blast);
    blast.Strike(killTaskTypes);
}

void Missile::ShowExplosion(int magazineCount) {
    if (explodeFX) {
        // The effect grows by a tenth a magazine, so 3 of them scale it to 1.3.
        if (explodeFXT) explodeFXT->SetLocalScale(1 + effectGrowthPerMagazine * static_cast<float>(magazineCount));
        explodeFX->Play();
    }
    explodeSound.Play(*this);
    Vibrate(isVibrate, explodeVibratePattern);
    if (const Handle<Camera> camera = CameraManager::CurrentCam()) {
        ShakeLocalPosition(camera->GetNode(), groundHitCameraShakeSettings);
    }
}

void Missile::DestroyMissile() {
    ReleaseOrDestroy(GetNode(), prefab, missilePrefabName);
}
