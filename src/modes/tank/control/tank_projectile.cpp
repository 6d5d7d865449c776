/*
 * Moves a pooled shot in a straight line and settles what it strikes. Each frame of play sweeps
 * the stretch about to be covered and offers the hits, nearest first, to Strike, which lets the
 * shot pass on or ends it. A player's shell ends in Detonate, which gathers the living enemies,
 * tells the score, deals the damage and gives the node back. Initialize has to follow each rental,
 * because a shot without a playing game does not move.
 */
#include "modes/tank/control/tank_projectile.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_score_system.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float flattestNormal = 0.001f;     // squared length below which a normal is taken as the way back
constexpr float explosionStandOff = 0.3f;    // metres off the surface, at least
constexpr float nearestBlastRadius = 0.01f;  // metres
constexpr float shortestPush = 0.001f;       // squared metres

/// The enemy that a collider belongs to, living or not.
Handle<ITankEnemy> EnemyOf(const Node& node) {
    return node.FindInParents<ITankEnemy>();
}

}  // namespace

void TankProjectile::Initialize(TankGameplayManager& manager, TankProjectileKind projectileKind, Vec3 direction,
                                float speed, float hitDamage, const Node& shooter) {
    game = manager;
    kind = projectileKind;
    // The object is reused, so the last flight's outcome must be cleared here or this shell would
    // never reach the score. `released` is cleared apart, in OnEnable.
    shotResolved = false;
    velocity = Normalized(direction) * speed;
    damage = hitDamage;
    remaining = lifetime;
    owner = shooter;
}

bool TankProjectile::IsFlying() const {
    return IsRented() && game && game->IsPlaying();
}

void TankProjectile::OnFrame() {
    if (!IsFlying()) return;
    // Queries see every collider where its node stands now, so nothing needs synchronising first.
    const float dt = Time().Delta();
    for (const RaycastHit& hit : query.SphereCast(GetNode().Position(), radius, Heading(), Length(velocity) * dt)) {
        if (Strike(hit)) return;
    }
    // Reached only when no hit stopped the shot, so the node never moves past something solid.
    GetNode().SetPosition(GetNode().Position() + velocity * dt);
    remaining -= dt;
    if (remaining <= 0) {
        // Running out of flight time counts as a miss and ends the streak, but for a player's
        // shell only; ResolveShot ignores the other kinds.
        ResolveShot(false);
        Release();
    }
}

bool TankProjectile::Strike(const RaycastHit& hit) {
    const Node& struck = hit.collider->GetNode();
    if (owner && struck.IsWithin(*owner)) return false;
    if (struck.FindInParents<TankProjectile>()) return false;
    const Handle<ITankEnemy> enemy = EnemyOf(struck);
    // A dead enemy that still has colliders does not shield what stands behind it.
    if (enemy && !enemy->IsAlive()) return false;
    const Handle<TankHealth> tank = struck.FindInParents<TankHealth>();

    switch (kind) {
        case TankProjectileKind::EnemyShell:
            if (enemy) return false;
            Explode(hit);
            if (tank) tank->Damage(damage, /*hitFeedback=*/true, /*resetStreak=*/true);
            Release();
            return true;
        case TankProjectileKind::SmallBullet:
            if (tank) return false;
            if (enemy) enemy->Hit(kind, damage, hit.point, Heading(), std::nullopt);
            Release();
            return true;
        case TankProjectileKind::Shell:
            if (tank) return false;
            // `enemy` is empty when the shell met scenery; the blast still goes off there, with
            // nobody taking the full damage.
            Detonate(hit.point, enemy);
            return true;
    }
    return false;
}

void TankProjectile::Explode(const RaycastHit& hit) const {
    const Vec3 normal = SqrLength(hit.normal) > flattestNormal ? Normalized(hit.normal) : -Heading();
    // At the default radius of 0.18 the explosion stands 0.3 m off the surface; a shot of radius
    // 0.5 puts it 0.5 m off.
    prefab->GetPrefab(explosionPrefab).Create(hit.point + normal * std::max(explosionStandOff, radius));
}

void TankProjectile::Detonate(Vec3 center, Handle<ITankEnemy> directTarget) {
    if (!IsFlying() || kind != TankProjectileKind::Shell) return;
    CollectBlastTargets(center, directTarget);
    // Told before any damage is dealt. A shell that struck only the ground still counts as a hit
    // if its blast caught a living enemy.
    ResolveShot(!blastTargets.empty());
    // A hit may kill, and a death may blast; each target is asked afresh whether it still lives.
    for (std::size_t i = 0; i < blastTargets.size(); ++i) {
        const Handle<ITankEnemy> enemy = blastTargets[i];
        if (!enemy || !enemy->IsAlive()) continue;
        const float hurt = enemy == directTarget ? damage : BlastDamage(*enemy, center);
        const Vec3 away = enemy->AimPoint() - center;
        // Within about 3 cm of the centre the direction away means little, or has no length at
        // all, so the push follows the flight.
        const Vec3 push = Normalized(SqrLength(away) < shortestPush ? Heading() : away);
        enemy->Hit(TankProjectileKind::Shell, hurt, enemy->AimPoint(), push, center);
    }
    prefab->GetPrefab(explosionPrefab).Create(center);
    if (game->feedback) game->feedback->PlayCannonExplosion();
    Release();
}

void TankProjectile::CollectBlastTargets(Vec3 center, Handle<ITankEnemy> directTarget) {
    blastTargets.clear();
    const auto add = [&](Handle<ITankEnemy> enemy) {
        // An enemy with several colliders turns up once for each in the overlap; the search keeps
        // it from being hurt more than once.
        if (enemy && enemy->IsAlive() && std::ranges::find(blastTargets, enemy) == blastTargets.end()) {
            blastTargets.push_back(enemy);
        }
    };
    add(directTarget);
    if (explosionRadius <= 0 || blastDamageMultiplier <= 0) return;
    for (const Handle<Collider>& collider : query.OverlapSphere(center, explosionRadius)) {
        if (collider) add(EnemyOf(collider->GetNode()));
    }
}

float TankProjectile::BlastDamage(const ITankEnemy& enemy, Vec3 center) const {
    // Measured to the enemy's own collider, on its own node, or else to its aim point.
    Vec3 nearest = enemy.AimPoint();
    if (const auto* component = dynamic_cast<const Component*>(&enemy)) {
        if (const auto collider = component->GetNode().Find<Collider>()) {
            nearest = collider->GetSolid().ClosestPoint(center);
        }
    }
    // With damage 150, radius 3.25 and the default multipliers, an enemy 1.625 m away has t = 0.5
    // and takes 150 * 0.675 = 101.25; at the edge it takes 52.5. The clamp holds that minimum when
    // the blast reached a child's collider and the one measured here lies farther off.
    const float t = Clamp01(::Distance(center, nearest) / std::max(nearestBlastRadius, explosionRadius));
    return damage * blastDamageMultiplier * (1 + (minimumBlastDamageMultiplier - 1) * t);
}

void TankProjectile::ResolveShot(bool hit) {
    // The kind is tested first, so other shots leave the flag alone. The first outcome stands: a
    // later call cannot turn a hit into a miss.
    if (kind != TankProjectileKind::Shell || std::exchange(shotResolved, true)) return;
    hit ? game->scoreSystem->CannonHit() : game->scoreSystem->ResetStreak();
}

void TankProjectile::Release() {
    if (std::exchange(released, true)) return;
    prefab->GetPrefab(prefabName).Destroy(GetNode());
}

}  // namespace Tulvarin::TankMode
