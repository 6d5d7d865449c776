/*
 * Projects the muzzle and its aim through the camera onto the plane y = 0, sweeps a sphere along
 * the resulting line for targets, and sends the bullet to the one found. The scope and the shot
 * both ask FindTarget, so they choose by the same rule.
 */
#include "modes/fortress/hero_sniper.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "modes/fortress/bullet.h"

Vec3 HeroSniper::GetCamToGroundPoint(Vec3 point) const {
    const Ray sight{cameraT->Position(), Normalized(point - cameraT->Position())};
    // A sight line this close to level has no usable crossing with the ground, and the camera's
    // own position is returned.
    const bool level = std::abs(sight.direction.y) < 8 * std::numeric_limits<float>::denorm_min();
    return sight.At(level ? 0 : -sight.origin.y / sight.direction.y);
}

Ray HeroSniper::AimRay() const {
    const Vec3 origin = GetCamToGroundPoint(spawnPoint->Position());
    const Vec3 ahead = GetCamToGroundPoint(spawnPoint->Position() + spawnPoint->Forward());
    return {origin, Normalized(ahead - origin)};
}

Handle<ISniperTarget> HeroSniper::FindTarget() const {
    Handle<ISniperTarget> nearestCovered;
    for (const RaycastHit& hit : Service<Physics>().SphereCastAll(AimRay(), hitRadius, distance, enemyLayer)) {
        const auto target = hit.collider->GetNode().FindInParents<ISniperTarget>();
        if (target && target->CanBeHit()) return target;
        // A collider without a target leaves this unset, so a later one can still fill it.
        if (!nearestCovered) nearestCovered = target;
    }
    return nearestCovered;
}

ScopeTarget HeroSniper::GetAimTarget() const {
    const auto target = FindTarget();
    return target ? ScopeTarget{target->HitTransform(), target->CanBeHit()} : ScopeTarget{};
}

void HeroSniper::TryShoot() {
    const auto target = FindTarget();
    CreateBullet().Initialize(target);
}
