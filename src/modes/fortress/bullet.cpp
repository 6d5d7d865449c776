/*
 * Carries a shot from the moment of aiming to its consequences. Each `Initialize` loads, replaces
 * the whole outcome, picks an end point and launches last, so nothing is left over from an earlier
 * flight. `Arrive` then works from the stored outcome alone: it deals the damage, counts the shot
 * and plays the effects.
 */
#include "modes/fortress/bullet.h"

#include "foundation/audio/vibration.h"
#include "modes/fortress/bottle.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/fortress.h"
#include "modes/fortress/score_system.h"
#include "modes/shared/character_health.h"

void Bullet::Initialize(Handle<ISniperTarget> target) {
    Load();
    const bool canHit = target && target->CanBeHit();
    // A target that cannot be hit is left out of the outcome, so it receives nothing on arrival
    // and the shot counts as a bad one.
    outcome = {.isKilledSomeone = canHit, .sniperTarget = canHit ? target : nullptr};

    if (const Handle<Node> hitPoint = target ? target->HitTransform() : nullptr) {
        const auto* enemy = dynamic_cast<const EnemyPathfindingMoverFortress*>(target.Get());
        if (canHit) {
            // A target that will be hit is aimed at as a node, cover as a fixed position in
            // `endPos`.
            endTarget = hitPoint;
            outcome.hitType = enemy ? HitType::HitEnemy : HitType::HitTarget;
            if (enemy) outcome.characterHealth = enemy->GetNode().FindInParents<CharacterHealth>();
        } else {
            AimAtCover(enemy, *hitPoint);
        }
    }
    Launch();
}

void Bullet::Initialize(Handle<Bottle> bottle) {
    Load();
    outcome = {.isKilledSomeone = static_cast<bool>(bottle), .targetBottle = bottle};
    if (bottle && bottle->HitT()) {
        endPos = bottle->HitT()->Position();
        outcome.hitType = HitType::HitBottle;
    }
    Launch();
}

void Bullet::Initialize(Handle<EnemyPathfindingMoverFortress> enemy, bool isKilling) {
    Load();
    outcome = {.isKilledSomeone = isKilling};
    if (enemy && isKilling) {
        endTarget = enemy->hitPoint;
        outcome.characterHealth = enemy->GetNode().Find<CharacterHealth>();
        outcome.hitType = HitType::HitEnemy;
    } else if (enemy) {
        // `hitPoint` is dereferenced even when cover is found, so an enemy passed here must have
        // one.
        AimAtCover(enemy.Get(), *enemy->hitPoint);
    }
    Launch();
}

// Relies on the caller having just reset the outcome, so `targetFortress` is null unless it is set
// here. A null `enemy` means a target of another kind, which has no cover.
void Bullet::AimAtCover(const EnemyPathfindingMoverFortress* enemy, const Node& otherwise) {
    outcome.hitType = HitType::HitWorld;
    if (enemy && enemy->TargetPoint()) outcome.targetFortress = enemy->CurrentTargetFortress();
    // A fortress is only found through a non-null enemy, so `enemy` can be dereferenced in that
    // branch.
    endPos =
        outcome.targetFortress ? outcome.targetFortress->GetHitPosition(enemy->TargetPoint()) : otherwise.Position();
}

void Bullet::Arrive() {
    // In this order, a kill is scored at the multiplier from before the shot.
    DeliverHit();
    CountShot();
    PlayHitEffects();
}

void Bullet::DeliverHit() const {
    // An enemy hit as a sniper target has both handles set. The `else` keeps it from being damaged
    // twice, while its health is still used for the effects.
    if (outcome.sniperTarget) {
        outcome.sniperTarget->ReceiveSniperHit(damage);
    } else if (outcome.characterHealth) {
        outcome.characterHealth->GetDamage(damage, true, {});
    }
    if (outcome.targetBottle) outcome.targetBottle->Hit();
}

void Bullet::CountShot() const {
    // Must come before the kill test, because `isKilledSomeone` is also true for a barrel.
    if (outcome.hitType == HitType::HitTarget) return;
    if (outcome.isKilledSomeone) {
        ScoreSystem::instance->GoodShot();
    } else {
        ScoreSystem::instance->BadShot(true);
    }
}

void Bullet::PlayHitEffects() const {
    const Vec3 position = t->Position();
    const Vec3 towardCenter = -Flattened(position);
    // Only cover and enemies get effects here; for the other hit types nothing is played or
    // vibrated.
    if (outcome.hitType == HitType::HitWorld) {
        if (outcome.targetFortress) {
            outcome.targetFortress->PlayHitSound();
            outcome.targetFortress->CreateHitParticle(position, towardCenter);
        }
        Vibrate(isVibrate, hitWorldVibratePattern);
    } else if (outcome.hitType == HitType::HitEnemy) {
        if (outcome.characterHealth) {
            outcome.characterHealth->PlayHitSound();
            outcome.characterHealth->CreateHitParticles(position, towardCenter);
        }
        Vibrate(isVibrate, hitEnemyVibratePattern);
    }
}
