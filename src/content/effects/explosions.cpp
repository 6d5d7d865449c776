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
    fire.look.palette = {colors::white, Color{1, 0.75f, 0.6f}, Color{0.9f, 0.45f, 0.3f}};
    fire.emission.radius = 0.8f;
    fire.motion.gravity = -14;
    return fire;
}

void AddSmoke(Node& blast, const Spray& spray) {
    ParticleSystem& smoke = AddPuffs(blast, spray);
    smoke.look.shape = shapes::Billow();
    smoke.look.colorOverLife = {Rgb(0x3c2c2c), Rgb(0x45424c), Rgb(0x6c6a76), Rgb(0x9896a0)};
    smoke.look.castShadows = true;
    smoke.emission.delay = 0.27f;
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
    AddFire(core, {14, {10, 95}, {6, 15}, {1.6f, 3}, {0.45f, 0.8f}});
    AddSmoke(core, {10, {0, 55}, {5, 13}, {1.2f, 2.4f}, {0.7f, 1.15f}});
    AddDebris(core,
              {12, {15, 65}, {10, 17}, {0.4f, 0.7f}, {1.3f, 1.8f}, {Rgb(0xd8301e), Rgb(0xffc61e), Rgb(0x33303a)}});
    return effect;
}

ParticleSystem& AddMissileExplosion(Node& parent) {
    ParticleSystem& effect = AddBlast(parent, "Missile Explosion");
    Node& core = effect.GetNode().GetChild("Core");
    AddFire(core, {10, {65, 95}, {9, 16}, {2, 3}, {0.4f, 0.6f}});
    AddFire(core, {8, {0, 14}, {6, 30}, {2.2f, 3.4f}, {0.5f, 0.8f}});
    AddSmoke(core, {12, {0, 35}, {4, 19}, {1.5f, 2.9f}, {0.8f, 1.25f}});
    AddDebris(core,
              {16, {10, 55}, {12, 21}, {0.35f, 0.75f}, {1.4f, 1.9f}, {Rgb(0x96683c), Rgb(0x74502e), Rgb(0x4a3a30)}});
    return effect;
}
