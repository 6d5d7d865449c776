#include "content/tank/road_air.h"

#include "content/effects/effect_layers.h"
#include "content/effects/particle_shapes.h"
#include "content/effects/weather_layers.h"
#include "content/models/light_rigs.h"
#include "content/sounds/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"
#include "foundation/audio/environment_sound_system.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/scenery/tank_environment.h"
#include "modes/tank/scenery/tank_outside_fog.h"

using namespace Tulvarin::TankMode;

namespace {

// The road's own hours, beside the fortress's: the same sun behind the starting view, under other skies.
constexpr LightRigLook dustHaze{"Dust Haze",   {30, 40},      Rgb(0xffd8a0), 0.5f,     Rgb(0xb8a89a),
                                Rgb(0xc89c70), Rgb(0xd6b07c), Rgb(0xe6c696), {30, 160}};
constexpr LightRigLook overcast{"Overcast",    {64, -30},     Rgb(0xe4eaf2), 0.3f,     Rgb(0xa8b2c4),
                                Rgb(0x9c9088), Rgb(0x8796ac), Rgb(0xb4bcc8), {40, 190}};

/// Where the weather falls, in the weather rig's axes, which stand on the tank: all that the chase camera sees, from a
/// little behind the tank to past where the enemies come in.
constexpr WeatherArea roadArea{{0, 0, 45}, {40, 0, 120}};

// The fog's banks, long enough that a bank as long as this is as thick as the defaults make it.
constexpr float fogReferenceLength = 180;  // metres
constexpr float fogLifetime = 12;          // seconds, at most
constexpr float fogRefillStep = 0.5f;      // seconds
constexpr Color fogWhite = Rgb(0xf6eee2);

/// A box over the road, `height` metres up and `thickness` deep.
void FillTheView(ParticleSystem& particles, float height, float thickness) {
    FillArea(particles, roadArea, height, thickness);
}

/// Specks of dust that hang in the sun.
void BuildClear(Node& weather) {
    AddWeatherLayer(weather, "Motes", [](ParticleSystem& motes) {
        motes.emission.rate = 14;
        FillTheView(motes, 5, 8);
        motes.lifetime = {6, 9};
        motes.maxParticles = 130;
        motes.startColor = Rgb(0xfff4d8).WithAlpha(0.55f);
        motes.look = {.shape = shapes::Glow(), .size = {0.25f, 0.45f}, .alphaOverLife = FadeInAndOut()};
        motes.motion.noise = {.strength{0.6f, 0.3f, 0.6f}, .frequency = 0.2f, .scrollSpeed = 0.1f};
    });
}

/// Sand blown across the road in streaks, and clouds of dust rolling after it.
void BuildBlowingSand(Node& weather) {
    // The streaks fly along their layer's +z, which the wind turns across the road.
    Node& streaks = AddWeatherLayer(weather, "Streaks", [](ParticleSystem& sand) {
                        sand.emission.rate = 160;
                        sand.emission.speed = {14, 20};
                        sand.emission.boxCenter = {-roadArea.center.z, 1.5f, 0};
                        sand.emission.boxSize = {roadArea.size.z, 3, roadArea.size.x};
                        sand.lifetime = {1.2f, 2};
                        sand.maxParticles = 320;
                        sand.startColor = Rgb(0xffe0a8).WithAlpha(0.85f);
                        sand.look = {.shape = shapes::Spark(),
                                     .facing = ParticleFacing::Stretched,
                                     .stretch = 0.1f,
                                     .size = {0.15f, 0.3f},
                                     .alphaOverLife = FadeInAndOut()};
                    }).GetNode();
    streaks.SetLocalRotation(Euler(0, 90, 0));
    AddWeatherLayer(weather, "Dust Clouds", [](ParticleSystem& clouds) {
        clouds.emission.rate = 7;
        FillTheView(clouds, 1, 2);
        clouds.lifetime = {6, 9};
        clouds.maxParticles = 64;
        clouds.startColor = Rgb(0xdcb07a).WithAlpha(0.3f);
        clouds.motion.velocityOverLife = {6, 0, 0};
        clouds.motion.angle = anyAngle;
        clouds.look = {.shape = shapes::Haze(), .size = {7, 11}, .alphaOverLife = FadeInAndOut()};
    });
}

/// Ash from fires beyond the horizon, drifting down.
void BuildFallingAsh(Node& weather) {
    AddFallingAsh(weather, roadArea, 45, 320);
}

struct Weather {
    const char* name;
    void (*build)(Node&);
    const AudioClip* (*loop)();
};

/// In the order in which they come round, so that each meets the light that suits it best: the lights are twice as
/// many.
const Weather weathers[] = {
    {"Clear", BuildClear, sounds::CalmWind},
    {"Blowing Sand", BuildBlowingSand, sounds::GustyWind},
    {"Falling Ash", BuildFallingAsh, sounds::CalmWind},
};

void AddLights(TankEnvironment& environment, Node& scene) {
    Node& lights = scene.AddChild("Lights");
    for (const LightRigLook& look : {LookOf(TimeOfDay::Morning), dustHaze, overcast, LookOf(TimeOfDay::Noon),
                                     LookOf(TimeOfDay::Sunset), LookOf(TimeOfDay::Moonlit)}) {
        AddLightRig(lights, look).SetActive(false);
    }
    environment.lightsRoot = lights;
}

void AddWeathers(TankEnvironment& environment, Node& scene, const Node& tank) {
    Node& rigs = scene.AddChild("Weathers", tank.Position());
    for (const Weather& weather : weathers) AddWeatherRig(rigs, weather.name, weather.build);
    environment.weathersRoot = rigs;
    environment.CollectChildren();
    for (std::size_t i = 0; i < std::size(weathers); ++i) environment.weatherSounds[i] = weathers[i].loop();
}

/// The haze of the light of the run, into which the banks melt; with no light yet, a pale one.
Color FogTint() {
    const auto atmospheres = World::Current().FindAll<Atmosphere>();
    return atmospheres.empty() ? fogWhite : atmospheres.back()->fogColor;
}

/// A bank of fog: soft blots that turn slowly and drift sideways, of the colour of the light's own haze.
void BuildFogBank(Node& bank, Between size) {
    bank.Add<ParticleSystem>([&](ParticleSystem& fog) {
        fog.emission.loop = true;
        fog.lifetime = {fogLifetime * 0.7f, fogLifetime};
        fog.simulationSpace = SimulationSpace::World;
        // Fog drifts too slowly for finer steps to show when a bank is refilled as the camera turns.
        fog.simulateStep = fogRefillStep;
        fog.startColor = FogTint();
        fog.motion.angle = anyAngle;
        fog.motion.spinOverLife = 5;
        fog.motion.noise = {.strength{0.5f, 0, 0.35f}, .frequency = 0.06f, .scrollSpeed = 0.04f};
        fog.look = {.shape = shapes::Haze(),
                    .shading = Shading::Unlit,
                    .size = size,
                    .alphaOverLife = FadeInAndOut(),
                    .palette = {colors::white, Rgb(0xf2ece6), Rgb(0xe6ecf2)}};
    });
}

const Template& ThinFog() {
    static const Template fog = [](Node& bank) { BuildFogBank(bank, {3, 5}); };
    return fog;
}

const Template& DenseFog() {
    static const Template fog = [](Node& bank) { BuildFogBank(bank, {12, 18}); };
    return fog;
}

void AddFog(Node& match) {
    auto& fog = match.Add<TankOutsideFog>();
    fog.thinFog.prefab = &ThinFog();
    fog.denseFog.prefab = &DenseFog();
    // A bank that the camera stretches keeps its thickness.
    fog.thinFog.densityReferenceLength = fogReferenceLength;
    fog.denseFog.densityReferenceLength = fogReferenceLength;
    // Thick enough to hide where the world ends, seen from high above.
    fog.thinFog.startDistanceFromRoad = 0.5f;
    fog.thinFog.width = 7;
    fog.thinFog.opacity = 0.4f;
    fog.thinFog.particlesPerSecond = 8;
    fog.denseFog.opacity = 0.7f;
    fog.denseFog.particlesPerSecond = 30;
}

}  // namespace

void AddRoadAir(Node& scene, TankGameplayManager& match) {
    Node& tank = match.motor->GetNode();
    auto& environment = match.GetNode().Add<TankEnvironment>();
    environment.randomLights = environment.randomWeathers = false;
    environment.environmentSoundSystem = sounds::AddAmbience(scene);
    AddLights(environment, scene);
    AddWeathers(environment, scene, tank);
    AddFog(match.GetNode());
}
