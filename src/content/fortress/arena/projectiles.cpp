/*
 * Builds the hero's bullet, the enemies' bullet and the missile strike, and registers them as
 * pooled templates. Both bullets pass through Equip, which gives them a model, a speed, a tracer
 * and the name they are registered under. The missile is a node that stands at the point of
 * impact, with a model that falls towards it as a child and the explosion beside that model.
 */
#include "content/fortress/arena/projectiles.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "content/models/ordnance.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/palette.h"
#include "foundation/audio/sound_on_enable.h"
#include "modes/fortress/bullet.h"
#include "modes/fortress/enemy_bullet.h"
#include "modes/shared/missile.h"

namespace {

constexpr float heroBulletSpeed = 140;  // metres a second
constexpr float enemyBulletSpeed = 36;

// The name must be the one under which the same builder is registered below, since the bullet
// keeps it together with the registry.
void Equip(Projectile& bullet, const char* name, float speed, void (*buildModel)(Node&), Color tracer) {
    bullet.model = bullet.GetNode().Instantiate("Model", buildModel);
    bullet.speed = speed;
    bullet.prefab = &Data().prefabs;
    bullet.prefabName = name;
    AddTracer(bullet.GetNode(), tracer);  // not on the model, so that it fades out after the hit
}

void BuildHeroBullet(Node& node) {
    auto& bullet = node.Add<Bullet>();
    Equip(bullet, bullets::hero, heroBulletSpeed, BuildHeroBulletModel, palette::gold);
    // At 140 m a second, 70 m takes half a second.
    bullet.endDistance = 70;  // a miss is counted when it gets there, and that should not keep the player waiting
    bullet.isVibrate = &Data().settings.vibration;
    bullet.hitEnemyVibratePattern = vibrations::EnemyHit();
    bullet.hitWorldVibratePattern = vibrations::CoverHit();
}

void BuildEnemyBullet(Node& node) {
    Equip(node.Add<EnemyBullet>(), bullets::enemy, enemyBulletSpeed, BuildEnemyBulletModel, palette::danger);
    // Flash and sound hang on enabling, not on building, because a pooled bullet is built once but
    // fired many times.
    AddMuzzleFlash(node).playOnEnable = true;
    node.Add<SoundOnEnable>().sound = sounds::EnemyShot();
}

void AddFallingModel(Node& strike, Missile& missile) {
    // It comes in over the hero's shoulder in a second, the length of its whistle, and buries itself out of sight.
    constexpr Vec3 approach{5, 20, -16};
    missile.startModelOffset = approach;
    // The end lies on the same line, 3.6 m beyond the point of impact and about 2.8 m under the
    // ground. The approach is about 26.1 m long, so the whole way of 29.7 m takes just over a
    // second at a speed of 29.
    missile.endModelOffset = Normalized(approach) * -3.6f;
    missile.moveSpeed = 29;

    // Placed at the start of its fall, with its nose towards the strike's origin.
    Node& model = strike.AddChild("Model", approach, LookRotation(-approach));
    BuildMissileModel(model);
    // The model must be built first, as it brings the child named "Exhaust" that the smoke is tied
    // to.
    AddSmokeTrail(model.GetChild("Exhaust"));
    missile.modelHolder = model;
}

void BuildMissile(Node& strike) {
    auto& missile = strike.Add<Missile>();
    missile.prefab = &Data().prefabs;
    missile.missilePrefabName = missiles::strike;
    AddFallingModel(strike, missile);

    missile.enemyLayerMask = LayerMask::Of(layers::enemy);
    missile.damageStartRadius = missiles::startRadius;
    missile.damageRadiusAddPerMagazine = missiles::radiusPerMagazine;
    missile.explosionForce = 70;  // for limbs of about 5 kg
    missile.killTaskTypes = {&Data().fortress.tags.missileKill};

    // The explosion belongs to the strike, not to the model, which ends up under the ground.
    // Effect and node are two handles to the same object.
    missile.explodeFX = AddMissileExplosion(strike);
    missile.explodeFXT = missile.explodeFX->GetNode();
    missile.groundHitCameraShakeSettings = {.strength = {0.5f, 0.6f, 0.3f}, .duration = 0.7f, .frequency = 16};
    missile.isVibrate = &Data().settings.vibration;
    missile.startSound = sounds::MissileLaunch();
    missile.startVibratePattern = vibrations::MissileLaunch();
    missile.explodeSound = sounds::MissileExplosion();
    missile.explodeVibratePattern = vibrations::MissileExplosion();
}

}  // namespace

void RegisterProjectileTemplates(PrefabsSO& prefabs) {
    prefabs.Add(bullets::hero, BuildHeroBullet, Pooling::On);
    prefabs.Add(bullets::enemy, BuildEnemyBullet, Pooling::On);
    prefabs.Add(missiles::strike, BuildMissile, Pooling::On);
}
