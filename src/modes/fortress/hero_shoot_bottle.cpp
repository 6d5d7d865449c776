/*
 * Picks the bottle the rifle points at and sends each shot's bullet to it, starting the stage
 * timer on the way.
 */
#include "modes/fortress/hero_shoot_bottle.h"

#include "modes/fortress/bottle.h"
#include "modes/fortress/bullet.h"
#include "modes/fortress/timer_system.h"

Handle<Bottle> HeroShootBottle::GetAimBottle() const {
    // Height is dropped here and from the offsets below. Aiming straight up or down leaves no
    // direction, hence no bottle.
    const Vec3 direction = Normalized(Flattened(spawnPoint->Forward()));
    if (direction == Vec3{}) return {};

    Handle<Bottle> nearest;
    float nearestAhead = infinity;
    for (const auto& bottle : Bottle::ActiveBottles()) {
        if (!bottle->CanBeHit() || !bottle->HitT() || !bottleLayer.Has(bottle->GetNode().layer)) continue;
        const Vec3 offset = Flattened(bottle->HitT()->Position() - spawnPoint->Position());
        const float ahead = Dot(direction, offset);
        if (ahead < 0 || ahead > distance || ahead >= nearestAhead) continue;
        // This is the distance beside the line of aim: with a radius of 0.5, a bottle 0.3 aside
        // passes.
        if (Distance(offset, direction * ahead) > hitRadius) continue;
        nearest = bottle;
        nearestAhead = ahead;
    }
    return nearest;
}

ScopeTarget HeroShootBottle::GetAimTarget() const {
    const auto bottle = GetAimBottle();
    return {bottle ? bottle->HitT() : nullptr};
}

bool HeroShootBottle::IsDead() const {
    return HeroShooter::IsDead() || (TimerSystem::Instance && TimerSystem::Instance->HasFinished());
}

void HeroShootBottle::TryShoot() {
    if (TimerSystem::Instance) TimerSystem::Instance->StartTimer();
    const auto bottle = GetAimBottle();
    // With no bottle in line a bullet is still created, and gets an empty handle.
    CreateBullet().Initialize(bottle);
}
