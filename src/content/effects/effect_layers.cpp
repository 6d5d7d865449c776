/*
 * Builds the particle layers that effects are put together from. AddLayer is the base: it hangs a
 * system on a child of the effect's node and fills it from a Spray and a ParticleLook. The other
 * builders call it with a look of their own, and several then set the motion and the floor. Those
 * that return the system let the caller change it afterwards. The curves at the end run over a
 * particle's life, from 0 at its start to 1 at its end.
 */
#include "content/effects/effect_layers.h"

#include "content/effects/particle_shapes.h"
#include "content/kits/models.h"

namespace {

// Debris, flutter and stains share this floor height, in metres.
constexpr float groundClearance = 0.09f;  // above the patches and tracks

}  // namespace

ParticleSystem& AddEffect(Node& parent, std::string name, Quat rotation) {
    return parent.AddChild(std::move(name), {}, rotation).Add<ParticleSystem>([](ParticleSystem& effect) {
        effect.playOnEnable = false;
    });
}

ParticleSystem& AddLayer(Node& effect, std::string name, const Spray& spray, const ParticleLook& look) {
    auto& layer = effect.AddChild(std::move(name)).Add<ParticleSystem>();
    layer.emission = {.burst = spray.count, .spread = spray.spread, .speed = spray.speed};
    layer.lifetime = spray.lifetime;
    layer.look = look;
    // The spray has the last word: its size and palette replace any that the look brought along,
    // so setting them in the look has no effect.
    layer.look.size = spray.size;
    layer.look.palette = spray.palette;
    return layer;
}

// Two stars share one look, a coloured one at full size and a smaller one at 0.7 of it without a
// palette. A size of 3.2 gives 3.2 and 2.24. Over 0.15 seconds they grow from 0.75 to full size in
// the first 0.045, then shrink to 0.4.
void AddFlash(Node& effect, float size, Color rim, float seconds) {
    const ParticleLook star{.shape = shapes::Burst(),
                            .sizeOverLife = Curve::Linear({{0, 0.75f}, {0.3f, 1}, {1, 0.4f}}),
                            .alwaysOnTop = true};
    AddLayer(effect, "Flash Rim", {.size = size, .lifetime = seconds, .palette = {rim}}, star).motion.angle = {0, 12};
    AddLayer(effect, "Flash", {.size = size * 0.7f, .lifetime = seconds}, star).motion.angle = {0, 12};
}

void AddGlare(Node& effect, Vec3 position, float range, float intensity, float seconds) {
    ParticleSystem& glare = AddLayer(effect, "Glare", {.lifetime = seconds}, {.shape = {}, .alphaOverLife = Falling()});
    glare.GetNode().SetLocalPosition(position);
    // The light is created dark, with an intensity of 0. The intensity asked for goes to the
    // particle system that holds the light.
    glare.light = AddPointLight(glare.GetNode(), Rgb(0xff6a30), 0, range);
    glare.lightIntensity = intensity;
}

ParticleSystem& AddRing(Node& effect, float size, Color color, float seconds) {
    return AddLayer(effect, "Ring", {.size = size, .lifetime = seconds, .palette = {color}},
                    {.shape = shapes::Ring(), .sizeOverLife = FastThenSlow(), .alphaOverLife = Falling()});
}

ParticleSystem& AddSparks(Node& effect, const Spray& spray) {
    ParticleSystem& sparks = AddLayer(effect, "Sparks", spray,
                                      {.shape = shapes::Spark(),
                                       .facing = ParticleFacing::Stretched,
                                       .stretch = 0.06f,
                                       .sizeOverLife = Falling(),
                                       .colorOverLife = {colors::white, Rgb(0xff9a12), Rgb(0xf04a10), Rgb(0xc02808)}});
    sparks.motion = {.gravity = 12, .drag = 3};
    return sparks;
}

ParticleSystem& AddPuffs(Node& effect, const Spray& spray) {
    ParticleSystem& puffs = AddLayer(effect, "Puffs", spray,
                                     {.shape = shapes::Puff(),
                                      .facing = ParticleFacing::Tumbling,
                                      .shading = Shading::Lit,
                                      .emission = Rgb(0x141210),
                                      .sizeOverLife = SwellAndShrink()});
    // The negative gravity lets puffs rise, and the strong drag soon stops their burst. A caller
    // that wants them to fall sets its own gravity.
    puffs.motion = {.gravity = -3, .drag = 6, .angle = anyAngle, .spin = {30, 120}};
    return puffs;
}

ParticleSystem& AddDust(Node& effect, Spray spray) {
    // The spray is taken by value, so this replaces the palette in a copy and any palette from the
    // caller is lost.
    spray.palette = {Rgb(0x686258), Rgb(0x5a5246), Rgb(0x4e4438)};
    ParticleSystem& dust = AddPuffs(effect, spray);
    // Far brighter than the glow that AddPuffs gives, which leaves the shaded side of a puff
    // little darker than the lit one.
    dust.look.emission = Rgb(0x948872);
    return dust;
}

ParticleSystem& AddDebris(Node& effect, const Spray& spray) {
    ParticleSystem& debris = AddLayer(effect, "Debris", spray,
                                      {.shape = shapes::Chip(),
                                       .facing = ParticleFacing::Tumbling,
                                       .shading = Shading::Lit,
                                       .sizeOverLife = HoldAndVanish(),
                                       .castShadows = true});
    // Heavy and with little drag, so that chips fly in arcs, where the flutter below is light and
    // soon slowed.
    debris.motion = {.gravity = 26, .drag = 0.6f, .angle = anyAngle, .spin = {300, 800}};
    debris.floorHeight = groundClearance;
    return debris;
}

ParticleSystem& AddFlutter(Node& effect, const Spray& spray, const Mesh& shape) {
    ParticleSystem& flutter =
        AddLayer(effect, "Flutter", spray,
                 {.shape = shape, .facing = ParticleFacing::Tumbling, .sizeOverLife = HoldAndVanish()});
    // With no bounce the bits stay down where they land.
    flutter.motion = {.gravity = 7, .drag = 4.5f, .angle = anyAngle, .spin = {400, 900}, .bounce = 0};
    flutter.floorHeight = groundClearance;
    return flutter;
}

// The alpha holds the mark back at first, then fades it slowly. A stain of 1.8 seconds is fully
// there after 0.144, begins to fade at 0.9 and is gone at 1.8.
ParticleSystem& AddStain(Node& effect, float size, Color color, float seconds) {
    ParticleSystem& stain = AddLayer(effect, "Stain", {.size = size, .lifetime = seconds, .palette = {color}},
                                     {.shape = shapes::Disc(),
                                      .facing = ParticleFacing::Flat,
                                      .alphaOverLife = Curve::Linear({{0, 0}, {0.08f, 1}, {0.5f, 1}, {1, 0}})});
    stain.motion = {.gravity = 1000, .angle = anyAngle, .bounce = 0};  // it is on the ground before it shows
    stain.floorHeight = groundClearance;
    return stain;
}

// Starts at 0.35 of the size, is full at 22% of the life and ends at nothing. A puff that lives
// 0.5 seconds swells for 0.11 of them.
Curve SwellAndShrink() {
    return Curve({{0, 0.35f, 0, 7}, {0.22f, 1}, {1, 0, -2}});
}

// Full size for the first 70% of the life, so that solid bits do not seem to melt in flight.
Curve HoldAndVanish() {
    return Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
}

// A ring of size 6 starts at 0.9 and reaches 6 as its life ends.
Curve FastThenSlow() {
    return Curve({{0, 0.15f, 0, 2.4f}, {1, 1}});
}

Curve Falling() {
    return Curve::Linear({{0, 1}, {1, 0}});
}
