/*
 * Aims the bullet once, at the hero's health if it finds one and otherwise at the end position it
 * already has, then launches it and deals the damage on arrival.
 */
#include "modes/fortress/enemy_bullet.h"

#include "engine/core/log.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"

void EnemyBullet::Initialize() {
    Load();
    const Handle<Node> hero = GameplayManager::Instance ? GameplayManager::Instance->HeroT() : nullptr;
    heroHealth = hero ? hero->FindInParents<HeroHealth>() : nullptr;
    if (heroHealth) {
        endTarget = heroHealth->BulletTarget();
        endPos = endTarget->Position();
        Log::Info("EnemyBullet: Moving towards target {}", endTarget->name);
    } else {
        Log::Info("EnemyBullet: Moving towards end position ({:.2f}, {:.2f}, {:.2f})", endPos.x, endPos.y, endPos.z);
    }
    Launch();
}

void EnemyBullet::Arrive() {
    // Without a hero the bullet still flies, but its arrival hurts nobody.
    if (heroHealth) heroHealth->GetDamage(damage, endPos - startPos);
}
