/*
 * Builds two explosions from particle layers gathered under one effect node. AddBlast lays down
 * what both share and hangs a child named Core 0.9 above the ground; each public builder then
 * finds Core by that name and adds its own fire, smoke and debris. A spray lists count, angle from
 * +z, speed, size and lifetime. Since +z points up here, 0 degrees shoots skyward and 90 skims the
 * ground.
 */
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/effects/particle_shapes.h"

namespace {

/// Balls that shine by themselves, and cool from white heat to red.
ParticleSystem& AddFire(Node& blast, const Spray& spray) {
    ParticleSystem& fire = AddPuffs(blast, spray);
    fire.look.shape = shapes::Billow();
    fire.look.emission = Rgb(0xb02c00);
    fire.look.colorOverLife = {Color{0.9f, 0.9f, 0.5f}, Color{0.5f, 0.6f, 0.08f}, Color{0.38f, 0.34f, 0.03f},
                               Color{0.25f, 0.1f, 0.03f}, Color{0.02f, 0, 0.04f}};
    // Set after AddPuffs, so it replaces whatever palette the layer had by then.
    fire.look.palette = {colors::white, Color{1, 0.75f, 0.6f}, Color{0.9f, 0.45f, 0.3f}};
    fire.emission.radius = 0.8f;
    // Negative gravity pulls upward, so balls thrown out sideways still curl up as they burn.
    fire.motion.gravity = -14;
    return fire;
}

void AddSmoke(Node& blast, const Spray& spray) {
    ParticleSystem& smoke = AddPuffs(blast, spray);
    smoke.look.shape = shapes::Billow();
    smoke.look.colorOverLife = {Rgb(0x3c2c2c), Rgb(0x45424c), Rgb(0x6c6a76), Rgb(0x9896a0)};
    smoke.look.castShadows = true;
    // Lets the fire show first. The delay adds to each puff's life: the barrel's last puffs end at
    // 0.18 + 0.8 = 0.98 s, just inside the promised second, so a longer delay needs shorter
    // lifetimes.
    smoke.emission.delay = 0.18f;
    smoke.emission.radius = 2;
    smoke.motion.gravity = -11;
    smoke.motion.drag = 4;
}

/// What every blast has: a flash, a shock along the ground, sparks and a scorch mark. Its +z points up.
ParticleSystem& AddBlast(Node& parent, std::string name) {
    ParticleSystem& effect = AddEffect(parent, std::move(name), LookRotation(axis::up));
    Node& blast = effect.GetNode();
    AddStain(blast, 6, Rgb(0x24160e, 0.6f), 1.9f);
    AddGlare(blast, {0, 0, 2.5f}, 13, 0.6f, 0.5f);
    AddDust(blast, {18, {84, 88}, {24, 32}, {1, 1.6f}, {0.45f, 0.75f}});

    Node& core = blast.AddChild("Core", {0, 0, 0.9f});
    AddFlash(core, 9, Rgb(0xff5a10), 0.11f);
    AddRing(core, 13, colors::white, 0.32f).look.facing = ParticleFacing::Flat;
    AddSparks(core, {20, {5, 80}, {16, 32}, {0.25f, 0.4f}, {0.45f, 0.85f}});
    return effect;
}

}  // namespace

ParticleSystem& AddBarrelExplosion(Node& parent) {
    ParticleSystem& effect = AddBlast(parent, "Barrel Explosion");
    Node& core = effect.GetNode().GetChild("Core");
    AddFire(core, {14, {10, 95}, {7, 17}, {1.6f, 2.8f}, {0.35f, 0.6f}});
    AddSmoke(core, {9, {0, 70}, {6, 14}, {0.9f, 1.7f}, {0.5f, 0.8f}});
    AddDebris(core,
              {12, {15, 65}, {10, 17}, {0.4f, 0.7f}, {1.3f, 1.8f}, {Rgb(0xd8301e), Rgb(0xffc61e), Rgb(0x33303a)}});
    return effect;
}

ParticleSystem& AddMissileExplosion(Node& parent) {
    ParticleSystem& effect = AddBlast(parent, "Missile Explosion");
    Node& core = effect.GetNode().GetChild("Core");
    // A costly strike is played at twice this size and more, so it spreads along the ground instead of towering.
    AddFire(core, {18, {78, 92}, {18, 30}, {1.1f, 1.8f}, {0.28f, 0.45f}});
    // A slower fire within 30 degrees of the vertical, filling the middle that the first one,
    // almost flat, leaves open.
    AddFire(core, {7, {0, 30}, {4, 16}, {1.6f, 2.4f}, {0.3f, 0.48f}});
    AddSmoke(core, {10, {35, 85}, {6, 15}, {0.6f, 1.1f}, {0.4f, 0.65f}});
    AddDebris(core, {16, {10, 55}, {12, 21}, {0.2f, 0.45f}, {1, 1.5f}, {Rgb(0x96683c), Rgb(0x74502e), Rgb(0x4a3a30)}});
    return effect;
}
