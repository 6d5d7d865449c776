/*
 * Builds the bursts that play over an interface element. Each public function hands AddBurst a
 * callback that adds the layers: a shine with its ring, then shapes thrown outward. AddBurst makes
 * the root, runs the callback and only then switches the layers it finds to interface settings, so
 * a layer added afterwards would miss them.
 */
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/effects/particle_shapes.h"
#include "content/ui/palette.h"
#include "engine/particles/ui_particles.h"
#include "engine/ui/ui_rect.h"

// Sizes here are screen units.

namespace {

// Spray angles are measured from +z, so 90 sends particles across the screen, not towards or away
// from the viewer.
constexpr Between inThePlane = 90;

ParticleSystem& AddBurst(Node& element, std::string name, const Template& addLayers) {
    const auto build = [&](Node& burst) {
        AddRect(burst, Centered({}));
        burst.Add<ParticleSystem>().playOnEnable = false;
        burst.Add<UIParticles>();
        addLayers(burst);
        for (const Handle<ParticleSystem>& layer : burst.FindAllInChildren<ParticleSystem>()) {
            layer->overInterface = layer->unscaled = true;
            // Local space keeps particles in flight with the element if it moves.
            layer->simulationSpace = SimulationSpace::Local;
        }
    };
    return element.Instantiate(std::move(name), build).Get<ParticleSystem>();
}

void AddShine(Node& burst, float size, Color color) {
    AddLayer(burst, "Shine", {.size = size, .lifetime = 0.4f, .palette = {color}},
             {.shape = shapes::Glow(), .shading = Shading::Additive, .alphaOverLife = Falling()});
    AddRing(burst, size, colors::white, 0.45f);
}

ParticleSystem& AddThrown(Node& burst, const Mesh& shape, const Spray& spray, float gravity) {
    ParticleSystem& thrown = AddLayer(burst, "Thrown", spray, {.shape = shape, .sizeOverLife = SwellAndShrink()});
    // Assigns the whole struct, so motion fields not named here return to their defaults.
    thrown.motion = {.gravity = gravity, .drag = 4, .angle = anyAngle, .spin = {90, 300}};
    return thrown;
}

}  // namespace

ParticleSystem& AddUnlockBurst(Node& element) {
    return AddBurst(element, "Unlock Burst", [](Node& burst) {
        AddShine(burst, 900, palette::gold);
        const std::vector<Color> party{palette::gold, palette::go, Rgb(0xff5d8f), Rgb(0x3cc8ff), colors::white};
        ParticleSystem& confetti =
            AddThrown(burst, shapes::Scrap(), {70, inThePlane, {400, 2200}, {26, 42}, {1.1f, 1.8f}, party}, 1100);
        // These settings must follow AddThrown, which writes its own size curve and spin.
        confetti.look.facing = ParticleFacing::Tumbling;
        confetti.look.sizeOverLife = HoldAndVanish();
        confetti.motion.spin = {300, 800};
        AddThrown(burst, shapes::Star(), {12, inThePlane, {900, 1700}, {70, 120}, {0.7f, 1.1f}, {palette::gold}}, 400);
        AddThrown(burst, shapes::Twinkle(), {12, inThePlane, {500, 1900}, {50, 90}, {0.5f, 1}}, 0);
    });
}

ParticleSystem& AddUpgradeBurst(Node& element) {
    return AddBurst(element, "Upgrade Burst", [](Node& burst) {
        AddShine(burst, 440, palette::go);
        AddThrown(burst, shapes::Star(), {9, inThePlane, {500, 900}, {40, 66}, {0.5f, 0.8f}, {palette::gold}}, 200);
        AddThrown(burst, shapes::Twinkle(), {8, inThePlane, {300, 1000}, {36, 60}, {0.4f, 0.8f}}, 0);
        const Spray rising{5, inThePlane, {250, 500}, {64, 96}, {0.6f, 0.9f}, {Rgb(0x7dff84)}};
        // Replacing the motion drops the random angle and spin, so the arrows stay upright. They
        // start in all directions, but the negative gravity lifts them: one leaving straight down
        // at 500 turns within 500 / 1500 = 0.33 s, sooner with drag, and lives at least 0.6 s.
        AddThrown(burst, shapes::Arrow(), rising, 0).motion = {.gravity = -1500, .drag = 4};
    });
}
