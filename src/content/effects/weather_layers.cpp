/*
 * Assembles weather from looping layers that emit from a box. AddWeatherRig builds a rig and
 * leaves it inactive, AddWeatherLayer gives each layer its common settings, and FillArea places
 * the emitting box over the ground area. AddFallingAsh shows the three helpers at work together.
 */
#include "content/effects/weather_layers.h"

#include "content/effects/particle_shapes.h"
#include "modes/tank/scenery/tank_quality_particles.h"

Node& AddWeatherRig(Node& rigs, const char* name, void (*build)(Node&)) {
    Node& rig = rigs.Instantiate(name, [build](Node& made) {
        build(made);
        made.Add<Tulvarin::TankMode::TankQualityParticles>();
    });
    rig.SetActive(false);
    return rig;
}

Curve FadeInAndOut() {
    // Times are fractions of a particle's life: ash that lives 8 s fades in over 1.6 s, holds
    // until 6 s and fades out over the last 2 s.
    return Curve::Linear({{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}});
}

ParticleSystem& AddWeatherLayer(Node& weather, const char* name,
                                const std::function<void(ParticleSystem&)>& configure) {
    return weather.AddChild(name).Add<ParticleSystem>([&](ParticleSystem& particles) {
        particles.emission.loop = true;
        particles.emission.shape = EmitterShape::Box;
        particles.motion.bounce = 0;
        // Runs last, so a layer can override the settings above.
        configure(particles);
    });
}

void FillArea(ParticleSystem& particles, const WeatherArea& area, float height, float thickness) {
    // The height is that of the box's middle. Over a flat area, the ash's 12 and 6 emit between 9
    // and 15 m up.
    particles.emission.boxCenter = area.center + Vec3{0, height, 0};
    particles.emission.boxSize = area.size + Vec3{0, thickness, 0};
}

ParticleSystem& AddFallingAsh(Node& weather, const WeatherArea& area, float rate, int maxParticles) {
    return AddWeatherLayer(weather, "Ash", [&](ParticleSystem& ash) {
        ash.emission.rate = rate;
        FillArea(ash, area, 12, 6);
        ash.lifetime = {6, 8};
        // Up to `rate` times 8 flakes can be alive at once; a lower cap thins the fall.
        ash.maxParticles = maxParticles;
        ash.startColor = Rgb(0x5c5a5e).WithAlpha(0.85f);
        ash.look = {.shape = shapes::Scrap(),
                    .facing = ParticleFacing::Tumbling,
                    .size = {0.22f, 0.4f},
                    .alphaOverLife = FadeInAndOut(),
                    .palette = {colors::white, Rgb(0xc8c0b8), Rgb(0x8a8280)}};
        ash.motion.gravity = 0.35f;
        ash.motion.drag = 0.2f;
        ash.motion.spin = {60, 160};
        ash.motion.noise = {.strength{0.9f, 0, 0.6f}, .frequency = 0.12f, .scrollSpeed = 0.08f};
    });
}
