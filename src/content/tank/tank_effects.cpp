#include "content/tank/tank_effects.h"

#include "content/effects/effects.h"
#include "content/tank/models/tank_models.h"
#include "content/tank/tank_keys.h"
#include "content/tank/tank_sounds.h"
#include "content/ui/palette.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/scenery/tank_quality_particles.h"
#include "modes/tank/world/tank_effect.h"
#include "modes/tank/world/tank_track_dust.h"

using namespace Tulvarin::TankMode;

namespace {

// Sizes against the fortress's effects, which suit a blast of about 5 m
constexpr float cannonFlashSize = 1.6f;
constexpr float gunFlashSize = 0.55f;
constexpr float shellBlastSize = 0.7f;  // the shell's blast reaches 3.25 m
constexpr float tankBlastSize = 1;
constexpr float fortressBlastSize = 1.35f;

// Seconds, each no shorter than its longest particles, so that the pool never takes one back while it shows
constexpr float flashSeconds = 0.6f;  // its smoke
constexpr float blastSeconds = 2.2f;  // its scorch mark

struct Effect {
    const char* key;
    void (*build)(Node&);
    float seconds;
    SoundSettingMulti (*sound)();  // none for a silent one
};

Node& Sized(Node& effect, float size) {
    effect.SetLocalScale(size);
    return effect;
}

void BuildCannonFlash(Node& effect) {
    Sized(AddMuzzleFlash(effect).GetNode(), cannonFlashSize);
}

void BuildGunFlash(Node& effect) {
    Sized(AddMuzzleFlash(effect).GetNode(), gunFlashSize);
}

void BuildShellBlast(Node& effect) {
    Sized(AddBarrelExplosion(effect).GetNode(), shellBlastSize);
}

void BuildTankBlast(Node& effect) {
    Sized(AddMissileExplosion(effect).GetNode(), tankBlastSize);
    Sized(AddBarrelExplosion(effect).GetNode(), shellBlastSize);  // fuel and ammunition going up with the hull
}

void BuildFortressBlast(Node& effect) {
    Sized(AddMissileExplosion(effect).GetNode(), fortressBlastSize);
    Sized(AddBarrelExplosion(effect).GetNode(), tankBlastSize);
}

// Its visual is left unset: a sound longer than the effect would grow it past its size.
void BuildEffect(Node& node, PrefabsSO& prefabs, const Effect& effect) {
    effect.build(node);
    auto& played = node.Add<TankEffect>();
    played.prefab = &prefabs;
    played.prefabName = effect.key;
    played.duration = effect.seconds;
    if (effect.sound) played.explosionSound = effect.sound();
    node.Add<TankQualityParticles>();
}

struct Shot {
    const char* key;
    void (*buildModel)(Node&);
    Color tracer;
};

void BuildShot(Node& node, PrefabsSO& prefabs, const Shot& shot) {
    shot.buildModel(node.AddChild("Model"));
    AddTracer(node, shot.tracer);
    node.Add<TankQualityParticles>();
    auto& projectile = node.Add<TankProjectile>();
    projectile.prefab = &prefabs;
    projectile.prefabName = shot.key;
}

}  // namespace

void AddTrackDust(Node& vehicle, const std::vector<Handle<Node>>& trackEnds) {
    vehicle.Add<TankQualityParticles>();
    auto& dust = vehicle.Add<TankTrackDust>();
    for (const Handle<Node>& end : trackEnds) {
        // The trail's own system only starts its layers; the layers are what emit.
        for (const Handle<ParticleSystem>& layer : AddDustTrail(*end).GetNode().FindAllInChildren<ParticleSystem>()) {
            dust.tracks.push_back(layer);
        }
    }
}

void RegisterTankShotTemplates(PrefabsSO& prefabs) {
    static constexpr Shot shots[] = {{tank_keys::shell, BuildTankShellModel, palette::gold},
                                     {tank_keys::smallBullet, BuildTankSmallBulletModel, palette::gold},
                                     {tank_keys::enemyShell, BuildEnemyShellModel, palette::danger}};
    for (const Shot& shot : shots) {
        prefabs.Add(shot.key, [&prefabs, &shot](Node& node) { BuildShot(node, prefabs, shot); }, Pooling::On);
    }
}

void RegisterTankEffectTemplates(PrefabsSO& prefabs) {
    // The machine guns' volley sounds from the tank itself, ten times a second.
    static const Effect effects[] = {
        {tank_keys::muzzle, BuildCannonFlash, flashSeconds, tank_sounds::MuzzleReport},
        {tank_keys::smallMuzzle, BuildGunFlash, flashSeconds, nullptr},
        {tank_keys::explosion, BuildShellBlast, blastSeconds, tank_sounds::ShellExplosion},
        {tank_keys::deathExplosion, BuildTankBlast, blastSeconds, tank_sounds::TankExplosion},
        {tank_keys::fortressDeathExplosion, BuildFortressBlast, blastSeconds, tank_sounds::FortressExplosion}};
    for (const Effect& effect : effects) {
        prefabs.Add(effect.key, [&prefabs, &effect](Node& node) { BuildEffect(node, prefabs, effect); }, Pooling::On);
    }
}
