/*
 * Composes the game's effects from the shared layers. The Build functions fill a bare node, so one
 * recipe can serve both a pooled template, which Register completes with a root system and a
 * ParticleDie, and a child that AddEffect hangs on a node and that waits to be played.
 * BuildMuzzleFlash is used in both ways. Trails take a third path: their layers emit by the
 * distance covered instead of in one burst. Many recipes adjust a layer after it is added, and so
 * override what its builder chose.
 */
#include "content/effects/effects.h"

#include "content/effects/effect_layers.h"
#include "content/effects/particle_shapes.h"
#include "foundation/effects/placers.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/prefabs/self_release.h"

namespace {

constexpr Color flame = Rgb(0xff6a10);
constexpr Color blood = Rgb(0xc4141f);

/// A child whose +z leans this many degrees up from the effect's.
Node& AddRaised(Node& effect, float degrees) {
    // A positive turn about x would tip +z down, hence the minus. At 75 degrees +z points nearly
    // straight up; at 110 it has passed the vertical and leans 20 degrees backwards.
    return effect.AddChild("Raised", {}, Euler(-degrees, 0, 0));
}

/// A child whose +z points to the sky, however the effect is turned.
Node& AddUpright(Node& effect) {
    Node& upright = effect.AddChild("Upright");
    // A component holds the rotation, since one set only here would turn along with the effect
    // when it is placed later.
    auto& hold = upright.Add<SetRotation>();
    hold.t = upright;
    hold.rotation = LookRotation(axis::up);
    return upright;
}

void BuildLightEnemyHit(Node& hit) {
    const std::vector<Color> party{Rgb(0xff3d7f), Rgb(0xffe02e), Rgb(0x2ee06a),
                                   Rgb(0x22b8ff), Rgb(0xa855f7), colors::white};
    AddRing(hit, 4, colors::white, 0.25f).look.alwaysOnTop = true;
    Node& up = AddRaised(hit, 75);
    // Sprays in this order are count, spread, speed, size, lifetime and palette: 44 scraps within
    // 85 degrees of the raised axis, at speeds from 7 to 17, 0.34 to 0.5 in size, living 0.8 to
    // 1.3 seconds.
    AddFlutter(up, {44, {0, 85}, {7, 17}, {0.34f, 0.5f}, {0.8f, 1.3f}, party}, shapes::Scrap());
    // The stars face the camera instead of tumbling, so that their outline can be read.
    AddFlutter(up, {5, {20, 80}, {7, 11}, {0.6f, 0.85f}, {0.5f, 0.7f}, {Rgb(0xffe02e)}}, shapes::Star()).look.facing =
        ParticleFacing::Camera;
}

void BuildDefaultEnemyHit(Node& hit) {
    AddFlash(hit, 3.2f, flame, 0.15f);
    AddRing(hit, 3.6f, colors::white, 0.22f).look.alwaysOnTop = true;
    // A spread from 60 to 120 degrees throws the sparks sideways, in a belt around the effect's
    // +z, and leaves the middle to the flash. The puffs below take the same belt.
    AddSparks(hit, {10, {60, 120}, {11, 17}, {0.24f, 0.34f}, {0.25f, 0.4f}});
    AddPuffs(hit, {8, {60, 120}, {7, 11}, {0.5f, 0.85f}, {0.35f, 0.55f}, {colors::white, Rgb(0xdfe4f0)}});
}

void BuildFullEnemyHit(Node& hit) {
    const std::vector<Color> reds{blood, blood.Shaded(0.75f), blood.Shaded(1.2f)};
    AddFlash(hit, 2.6f, blood, 0.1f);
    // Turns the puffs' rise of -3 into a fall.
    AddPuffs(hit, {7, {40, 140}, {3, 6}, {0.5f, 0.9f}, {0.25f, 0.45f}, reds}).motion.gravity = 8;
    ParticleSystem& drops = AddSparks(AddRaised(hit, 110), {22, {0, 95}, {4, 11}, {0.2f, 0.34f}, {0.4f, 0.7f}, reds});
    // Without this the drops would run through the sparks' fade from white to dark red.
    drops.look.colorOverLife.clear();
    drops.look.sizeOverLife = HoldAndVanish();
    // Assigning the whole motion also resets the fields that are not named here.
    drops.motion = {.gravity = 24, .drag = 1.5f};
    AddStain(hit, 2, blood.Shaded(0.7f).WithAlpha(0.8f), 1.8f);
}

void BuildCoverHit(Node& hit) {
    AddFlash(hit, 1.4f, flame, 0.08f);
    Node& back = AddRaised(hit, 40);
    // The sparks, dust and debris all stay within 85 degrees of the raised axis, so nothing is
    // thrown behind it.
    AddSparks(back, {6, {10, 70}, {9, 16}, {0.14f, 0.2f}, {0.2f, 0.35f}});
    AddDust(back, {7, {10, 85}, {2, 6}, {0.55f, 1}, {0.45f, 0.75f}});
    AddDebris(back, {7, {10, 65}, {4, 8}, {0.16f, 0.3f}, {0.6f, 0.9f}, {Rgb(0x8a7358), Rgb(0x5f5348)}});
}

void BuildHeroHit(Node& hit) {
    constexpr Color danger = Rgb(0xff4030);
    AddFlash(hit, 3, danger, 0.16f);
    AddRing(hit, 6, danger, 0.35f).look.alwaysOnTop = true;
    // The player's eyes are on the far field, so the whole foreground reddens.
    AddLayer(
        hit, "Wash", {.size = 16, .lifetime = 0.55f, .palette = {Rgb(0xf01010, 0.6f)}},
        {.shape = shapes::Disc(), .alphaOverLife = Curve::Linear({{0, 1}, {0.2f, 1}, {1, 0}}), .alwaysOnTop = true});
    // The full spread of 0 to 180 degrees sends sparks in every direction.
    AddSparks(hit, {12, {0, 180}, {7, 13}, {0.12f, 0.18f}, {0.2f, 0.4f}});
}

void BuildMuzzleFlash(Node& muzzle) {
    AddFlash(muzzle, 1.9f, flame, 0.09f);
    AddGlare(muzzle, {}, 7, 0.45f, 0.1f);
    ParticleSystem& tongues = AddSparks(muzzle, {5, {0, 20}, {16, 28}, {0.25f, 0.4f}, {0.08f, 0.13f}});
    tongues.emission.radius = 0.8f;
    // Replaces the sparks' motion, so their gravity of 12 is gone and the much stronger drag stops
    // the tongues close to the muzzle.
    tongues.motion = {.drag = 12};
    AddPuffs(muzzle, {5, {0, 25}, {2, 9}, {0.22f, 0.42f}, {0.3f, 0.55f}, {colors::white, Rgb(0xe2e2e8)}});
}

void BuildShatteringGlass(Node& hit, Color glass) {
    const Color pale = Lerp(glass, colors::white, 0.6f);
    AddRing(hit, 2.6f, pale, 0.22f);
    Node& up = AddUpright(hit);
    // The new motion also drops the flutter's bounce of 0, so shards take the default bounce. The
    // floor height is kept, as it belongs to the system and not to the motion.
    AddFlutter(up, {20, {0, 120}, {3, 8}, {0.16f, 0.34f}, {0.6f, 1}, {glass, pale}}, shapes::Shard()).motion = {
        .gravity = 16, .drag = 1, .angle = anyAngle, .spin = {400, 900}};
    AddFlutter(up, {7, {0, 150}, {3, 7}, {0.35f, 0.6f}, {0.25f, 0.5f}}, shapes::Twinkle()).look.facing =
        ParticleFacing::Camera;
}

// Wraps a recipe into a pooled template. The prefabs are captured by reference and the name as a
// bare pointer, so both must outlive the template and the nodes built from it.
void Register(PrefabsSO& prefabs, const char* name, Template build) {
    const auto buildReleasing = [&prefabs, name, build = std::move(build)](Node& node) {
        node.Add<ParticleSystem>();
        build(node);
        // Added after the recipe has run, and told which node to disable and under which name it
        // was registered.
        auto& release = node.Add<ParticleDie>();
        release.objectToDisable = node;
        release.prefab = &prefabs;
        release.prefabName = name;
    };
    prefabs.Add(name, buildReleasing, Pooling::On);
}

/// Turns a layer's burst into a trail.
ParticleSystem& Trailing(ParticleSystem& layer, float perMetre) {
    // Clears the burst, so a count in the spray has no effect on a trail. At a rate of 2 per metre
    // a particle appears every half metre.
    layer.emission.burst = 0;
    layer.emission.ratePerMetre = perMetre;
    layer.emission.loop = true;
    return layer;
}

// Unlike AddEffect, leaves playOnEnable at its default instead of turning it off.
ParticleSystem& AddRunningEffect(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<ParticleSystem>();
}

}  // namespace

void RegisterEffectTemplates(PrefabsSO& prefabs) {
    Register(prefabs, effects::enemyHitLight, BuildLightEnemyHit);
    Register(prefabs, effects::enemyHitDefault, BuildDefaultEnemyHit);
    Register(prefabs, effects::enemyHitFull, BuildFullEnemyHit);
    constexpr float closeHitScale = 0.28f;
    const auto close = [](void (*build)(Node&)) {
        // The recipe is captured by value, as the parameter is gone once this returns.
        return [build](Node& hit) {
            // Scaling the root shrinks the layers below it together, so the recipes need no second
            // set of sizes: a ring of 4 comes to 1.12.
            hit.SetLocalScale(closeHitScale);
            build(hit);
        };
    };
    Register(prefabs, effects::closeEnemyHitLight, close(BuildLightEnemyHit));
    Register(prefabs, effects::closeEnemyHitDefault, close(BuildDefaultEnemyHit));
    Register(prefabs, effects::closeEnemyHitFull, close(BuildFullEnemyHit));
    Register(prefabs, effects::coverHit, BuildCoverHit);
    Register(prefabs, effects::muzzleFlash, BuildMuzzleFlash);
}

// A child made this way gets no ParticleDie, so it is not released after playing and the caller
// can play it again. The same goes for the hero's hit and the glass.
ParticleSystem& AddMuzzleFlash(Node& muzzle) {
    ParticleSystem& effect = AddEffect(muzzle, "Muzzle Flash");
    BuildMuzzleFlash(effect.GetNode());
    return effect;
}

ParticleSystem& AddHeroHit(Node& chest) {
    ParticleSystem& effect = AddEffect(chest, "Hero Hit");
    BuildHeroHit(effect.GetNode());
    return effect;
}

ParticleSystem& AddShatteringGlass(Node& parent, Color glass) {
    ParticleSystem& effect = AddEffect(parent, "Shattering Glass");
    BuildShatteringGlass(effect.GetNode(), glass);
    return effect;
}

ParticleSystem& AddTracer(Node& bullet, Color color) {
    ParticleSystem& effect = AddRunningEffect(bullet, "Tracer");
    // The dashes barely move: their speed only tells them which way to lie.
    const Spray dashes{.spread = 0, .speed = 0.01f, .size = 0.24f, .lifetime = 0.16f, .palette = {color}};
    // The large stretch makes up for the tiny speed: 0.01 times 200 is 2, where a spark from
    // AddSparks at speed 10 has 0.6.
    Trailing(AddLayer(effect.GetNode(), "Dashes", dashes,
                      {.shape = shapes::Spark(),
                       .facing = ParticleFacing::Stretched,
                       .stretch = 200,
                       .sizeOverLife = Falling(),
                       .colorOverLife = {Color{4, 4, 4}, colors::white, Color{1, 0.6f, 0.4f}}}),
             2);
    return effect;
}

ParticleSystem& AddSmokeTrail(Node& nozzle) {
    ParticleSystem& effect = AddRunningEffect(nozzle, "Smoke Trail");
    Node& trail = effect.GetNode();
    Trailing(AddPuffs(trail, {.speed = {0.5f, 2.5f},
                              .size = {0.7f, 1.2f},
                              .lifetime = {0.5f, 0.9f},
                              .palette = {colors::white, Rgb(0xd8d8e0)}}),
             2.2f);
    // The fire is a second trail of puffs that live at most 0.1 seconds, against at least 0.5 for
    // the smoke, so it shows only close to the nozzle.
    ParticleSystem& fire =
        Trailing(AddPuffs(trail, {.size = {0.7f, 1}, .lifetime = {0.06f, 0.1f}, .palette = {Rgb(0x80701c)}}), 3);
    fire.look.emission = Rgb(0xd04a00);
    // Flames are largest as they leave and only shrink, in place of the puffs' swelling.
    fire.look.sizeOverLife = Curve::Linear({{0, 1}, {1, 0.4f}});
    return effect;
}

ParticleSystem& AddDustTrail(Node& feet) {
    ParticleSystem& effect = AddRunningEffect(feet, "Dust Trail");
    const Spray dust{.speed = {0.5f, 1.5f}, .size = {0.25f, 0.5f}, .lifetime = {0.35f, 0.6f}};
    // One puff about every 0.83 metres, in the palette that AddDust sets itself.
    Trailing(AddDust(effect.GetNode(), dust), 1.2f);
    return effect;
}
