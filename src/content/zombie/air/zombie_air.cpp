#include "content/zombie/air/zombie_air.h"

#include "content/effects/effect_layers.h"
#include "content/effects/particle_shapes.h"
#include "content/effects/weather_layers.h"
#include "content/models/light_rigs.h"
#include "content/sounds/sounds.h"
#include "content/zombie/zombie_sounds.h"
#include "engine/render/lighting.h"
#include "foundation/audio/environment_sound_system.h"
#include "modes/zombie/scenery/zombie_environment.h"

namespace {

/// All that the camera over the avatar's shoulder sees before the fog closes in, whichever way the street runs: the
/// rig follows the avatar without turning.
constexpr WeatherArea cityArea{{0, 0, 0}, {56, 0, 56}};
/// Where rain and mist must be thick to be seen at all: around the avatar and the street ahead.
constexpr WeatherArea nearArea{{0, 0, 0}, {30, 0, 30}};

/// A weather of the city: its light rig, its sky and fog over that, and what falls or drifts in it.
struct CityWeather {
    const char* name;
    LightRigLook light;
    ZombieSky sky;
    float fogDensity;  // per metre; the fog takes the light rig's colour
    void (*build)(Node&);
};

/// Sparks that float up from fires burning out of sight.
void AddEmbers(Node& weather) {
    AddWeatherLayer(weather, "Embers", [](ParticleSystem& embers) {
        embers.emission.rate = 3;
        FillArea(embers, cityArea, 1.5f, 3);
        embers.lifetime = {4, 6};
        embers.maxParticles = 30;
        embers.startColor = Rgb(0xff9a3c);
        embers.look = {.shape = shapes::Glow(), .size = {0.08f, 0.14f}, .alphaOverLife = FadeInAndOut()};
        embers.motion.gravity = -0.25f;
        embers.motion.noise = {.strength{0.8f, 0.3f, 0.8f}, .frequency = 0.3f, .scrollSpeed = 0.2f};
    });
}

/// Ash drifting down through a grey dusk, and embers rising from the fires.
void BuildGreyDusk(Node& weather) {
    AddFallingAsh(weather, cityArea, 40, 300);
    AddEmbers(weather);
}

/// Streaks of rain that catch the orange of the street lights, and the splashes they make on the asphalt.
void BuildNightRain(Node& weather) {
    constexpr float rainSpeed = 19;  // metres a second
    constexpr float rainHeight = 10;
    // The layer is turned so that its +z, along which a box emits, points at the ground: its y runs along the
    // street's z, and its z down from the sky.
    ParticleSystem& rain = AddWeatherLayer(weather, "Rain", [](ParticleSystem& drops) {
        drops.emission.rate = 850;
        drops.emission.speed = rainSpeed;
        drops.emission.spread = {0, 4};
        drops.emission.boxCenter = {nearArea.center.x, nearArea.center.z, -rainHeight};
        drops.emission.boxSize = {nearArea.size.x, nearArea.size.z, 4};
        // They die on reaching the ground, from anywhere in the box.
        drops.lifetime = {(rainHeight - 2) / rainSpeed, (rainHeight + 2) / rainSpeed};
        drops.maxParticles = 640;
        drops.startColor = Rgb(0xffd6a8).WithAlpha(0.45f);
        drops.look = {.shape = shapes::Spark(),
                      .facing = ParticleFacing::Stretched,
                      .stretch = 0.04f,
                      .size = {0.03f, 0.045f},
                      .alphaOverLife = Curve::Linear({{0, 0}, {0.15f, 1}, {1, 1}})};
    });
    rain.GetNode().SetLocalRotation(Euler(90, 0, 0));
    AddWeatherLayer(weather, "Splashes", [](ParticleSystem& splashes) {
        splashes.emission.rate = 140;
        FillArea(splashes, {{0, 0, 0}, {18, 0, 18}}, 0.03f, 0);
        splashes.lifetime = {0.18f, 0.28f};
        splashes.maxParticles = 60;
        splashes.startColor = Rgb(0xffe2c0).WithAlpha(0.7f);
        splashes.look = {.shape = shapes::Ring(),
                         .facing = ParticleFacing::Flat,
                         .size = {0.3f, 0.5f},
                         .sizeOverLife = Curve::Linear({{0, 0.3f}, {1, 1}}),
                         .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
    });
}

/// Cold mist lying low along the street, and motes of frost that hang in it.
void BuildColdDawn(Node& weather) {
    AddWeatherLayer(weather, "Mist", [](ParticleSystem& mist) {
        mist.emission.rate = 6;
        FillArea(mist, cityArea, 0.8f, 1.2f);
        mist.lifetime = {8, 11};
        mist.maxParticles = 70;
        mist.startColor = Rgb(0xdfe8f0).WithAlpha(0.33f);
        mist.motion.angle = anyAngle;
        mist.motion.spinOverLife = 4;
        mist.motion.velocityOverLife = {0.4f, 0, 0.2f};
        mist.look = {.shape = shapes::Haze(), .size = {5, 8}, .alphaOverLife = FadeInAndOut()};
    });
    AddWeatherLayer(weather, "Frost", [](ParticleSystem& frost) {
        frost.emission.rate = 10;
        FillArea(frost, nearArea, 2.5f, 4);
        frost.lifetime = {5, 7};
        frost.maxParticles = 70;
        frost.startColor = colors::white.WithAlpha(0.6f);
        frost.look = {.shape = shapes::Glow(), .size = {0.06f, 0.1f}, .alphaOverLife = FadeInAndOut()};
        frost.motion.noise = {.strength{0.4f, 0.15f, 0.4f}, .frequency = 0.25f, .scrollSpeed = 0.1f};
    });
}

// The sun stands behind the avatar's first view and to one side, as over the fortress, so that fronts are lit.
const CityWeather cityWeathers[] = {
    {"Grey Dusk",
     {"Grey Dusk",
      {16, -62},
      Rgb(0xe8ae8a),
      0.5f,
      Rgb(0x9496a8),
      Rgb(0x8a7a72),
      Rgb(0x5e5c6e),
      Rgb(0x9c9090),
      {30, 150}},
     {Rgb(0x5e5c6e), Rgb(0xb4a8a6), Rgb(0x8c7c72), 1.2f},
     0.02f,
     BuildGreyDusk},
    {"Night Rain",
     {"Night Rain",
      {48, 58},
      Rgb(0x9cb4e8),
      0.38f,
      Rgb(0x5a6290),
      Rgb(0xa0704a),
      Rgb(0x161a2c),
      Rgb(0x4a3c3c),
      {25, 120}},
     // Under the clouds the street lights' orange comes back from the wet asphalt.
     {Rgb(0x161a2c), Rgb(0x8a6a58), Rgb(0xc07a3c), 1.1f},
     0.022f,
     BuildNightRain},
    {"Cold Dawn",
     {"Cold Dawn",
      {10, 70},
      Rgb(0xffd8c0),
      0.42f,
      Rgb(0xa4b0c8),
      Rgb(0x8c8c98),
      Rgb(0x8ea4c4),
      Rgb(0xc4ccd6),
      {20, 110}},
     {Rgb(0x8ea4c4), Rgb(0xd6d8dc), Rgb(0x8c8e98), 1.05f},
     0.03f,
     BuildColdDawn},
};

void AddLights(ZombieEnvironment& environment, Node& scene) {
    Node& lights = scene.AddChild("Lights");
    for (const CityWeather& weather : cityWeathers) {
        Node& rig = AddLightRig(lights, weather.light);
        // The weather's density thickens the fog from the eye outward, so the street ahead melts into it.
        rig.Get<Atmosphere>().fogMode = FogMode::Exponential;
        rig.SetActive(false);
    }
    environment.lightsRoot = lights;
}

void AddWeatherRigs(ZombieEnvironment& environment, Node& scene) {
    Node& rigs = scene.AddChild("Weathers");
    for (const CityWeather& weather : cityWeathers) AddWeatherRig(rigs, weather.name, weather.build);
    environment.weathersRoot = rigs;
}

void FillWeatherLists(ZombieEnvironment& environment) {
    environment.CollectChildren();
    const AudioClips loops = zombie_sounds::WeatherLoops();
    for (std::size_t i = 0; i < std::size(cityWeathers); ++i) {
        const CityWeather& weather = cityWeathers[i];
        // Until the city has loops of its own, the open country's calm wind.
        environment.weatherSounds[i] = i < loops.size() && loops[i] ? loops[i] : sounds::CalmWind();
        environment.weatherSkies[i] = weather.sky;
        environment.weatherFogColors[i] = weather.light.fog;
        environment.weatherFogDensities[i] = weather.fogDensity;
    }
}

}  // namespace

std::span<const char* const> ZombieWeathers() {
    static const auto names = [] {
        std::array<const char*, std::size(cityWeathers)> list{};
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = cityWeathers[i].name;
        return list;
    }();
    return names;
}

void AddZombieWeathers(Node& scene, ZombieEnvironment& environment) {
    environment.randomWeathers = false;
    environment.environmentSoundSystem = sounds::AddAmbience(scene);
    AddLights(environment, scene);
    AddWeatherRigs(environment, scene);
    FillWeatherLists(environment);
}
