/*
 * Flies a pooled round from Launch until it hits or runs out of range, then hands it back. A set
 * `pool` marks a round in use, and `resolved` splits its life into flight and impact. A non-zero
 * enemyDamage makes it hostile, which decides whom it can hit, whether cars stop it and how long
 * its impact lasts.
 */
#include "modes/zombie/hero/zombie_projectile.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/game_prefab.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

void ZombieProjectile::OnWake() {
    body = GetNode().FindAllInChildren<MeshRenderer>();
    particles = GetNode().FindAllInChildren<ParticleSystem>();
}

// Overwrites what the last flight left behind. The position is not touched, so the node must
// already stand at the muzzle.
void ZombieProjectile::Launch(ZombieGameplayManager& owner, GamePrefab& source, Vec3 direction, float hostileDamage) {
    game = owner;
    pool = &source;
    enemyDamage = hostileDamage;
    travelled = 0;
    resolved = false;
    forward = Normalized(direction);
    GetNode().SetRotation(LookRotation(forward));
    for (const Handle<MeshRenderer>& part : body) {
        if (part) part->SetEnabled(true);
    }
    for (const Handle<ParticleSystem>& system : particles) {
        if (!system) continue;
        // Clearing removes particles left over from the previous flight.
        system->Stop(ParticleStop::StopEmittingAndClear);
        system->Play();
    }
}

void ZombieProjectile::OnLateFrame() {
    if (!pool) return;
    if (!game) return ReturnToPool();
    if (game->IsPaused()) return;
    const float dt = Time().Delta();
    // Checked before the End phase, so an impact already under way plays out after the run is
    // over.
    if (resolved) {
        impactRemaining -= dt;
        if (impactRemaining > 0 || ParticlesAlive()) return;
        return ReturnToPool();
    }
    if (game->State() == ZombieGameplayManager::Phase::End) return ReturnToPool();
    Fly(dt);
}

void ZombieProjectile::Fly(float dt) {
    // At 95 m/s and 60 frames a second a step is about 1.6 m, so the whole stretch is cast. The
    // last step is cut to end exactly at the range.
    const float step = std::min(speed * dt, range - travelled);
    const Vec3 from = GetNode().Position();
    const bool hostile = enemyDamage != 0;
    RaycastHit hit;
    const bool struck = step > 0 && ZombieLaser::Cast(from, forward, step, hit, !hostile);
    // The player is looked for only up to what the ray struck, so a wall in front shields him.
    const float reach = struck ? hit.distance : step;

    Vec3 impact;
    if (hostile && HitsPlayer(reach, impact)) {
        Stop(impact);
        game->EnemyContact(enemyDamage, impact, forward);
        return;
    }
    if (struck) {
        Stop(hit.point);
        if (!hostile) game->ProjectileHit(hit, forward);
        return;
    }
    GetNode().SetPosition(from + forward * step);
    travelled += step;
    if (travelled < range) return;
    if (!hostile) game->ProjectileMiss();
    ReturnToPool();
}

// Meets the line of flight with a sphere round the chest. With r = 0.5 and the chest 3 ahead and
// 0.3 aside, a = 0.16 and the entry is at t = 2.6, which the step must reach. `impact` is written
// even when the answer is false.
bool ZombieProjectile::HitsPlayer(float step, Vec3& impact) const {
    if (!game->hero) return false;
    const Vec3 c = game->hero->ChestPosition();
    const Vec3 p = GetNode().Position();
    const float r = game->settings ? game->settings->enemyBulletHitRadius : ZombieStageSettings{}.enemyBulletHitRadius;
    const float d = Dot(forward, c - p);
    const float a = r * r - SqrLength(c - p - forward * d);
    const float t = d - std::sqrt(std::max(a, 0.0f));
    impact = p + forward * std::max(t, 0.0f);
    return a >= 0 && step >= t && d >= -r;
}

void ZombieProjectile::Stop(Vec3 point) {
    GetNode().SetPosition(point);
    resolved = true;
    impactRemaining = enemyDamage != 0 ? enemyImpactLifetime : playerImpactLifetime;
    for (const Handle<ParticleSystem>& system : particles) {
        // Ends the emission without clearing, so live particles fade out while OnLateFrame waits
        // for them.
        if (system) system->Stop();
    }
    for (const Handle<MeshRenderer>& part : body) {
        if (part) part->SetEnabled(false);
    }
}

bool ZombieProjectile::ParticlesAlive() const {
    return std::ranges::any_of(particles,
                               [](const Handle<ParticleSystem>& system) { return system && system->IsPlaying(); });
}

void ZombieProjectile::ReturnToPool() {
    // Emptied before the node is handed back, so a late frame after this does nothing.
    GamePrefab* source = std::exchange(pool, nullptr);
    source->Destroy(GetNode());
}
