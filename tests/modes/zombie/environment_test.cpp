/*
 * Loads a small city scene and checks which weather ZombieEnvironment puts on and what that does
 * to the light rigs, fog, sky and sound loop. Each Play() builds the scene anew, and a counter
 * kept in the preferences says which weather comes next, so the number of loads before a check
 * decides what it sees. The chosen index picks the entry in each weather list, and a null or
 * absent entry leaves that part without a change or a sound of its own.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/lighting.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/environment_sound_system.h"
#include "modes/tank/scenery/tank_environment.h"
#include "modes/zombie/scenery/zombie_environment.h"
#include "support/world_test.h"

namespace {

// Used for the dusk rig and again as the second weather's overhead colour, which is how a weather
// comes to bring a sky already in use.
constexpr Color duskSky = Rgb(0x5e5c6e);
constexpr Color duskAmbient = Rgb(0x909090);
constexpr ZombieSky otherSky{Rgb(0x101830), Rgb(0x806040), Rgb(0xc07030), 1};

/// The city scene "Zombie" with two light rigs, the dusk lit, and three weathers. The second has no rig of its own, the
/// dusk's sky and a fog density below zero; the third has no sky and no loop.
class ZombieEnvironmentTest : public WorldTest {
protected:
    // The scene's name is part of the counter's key, "TankEnvironment.Zombie.Weathers", so another
    // name would start a count of its own.
    void Play() {
        LoadScene(
            [&](Node& scene) {
                Node& lights = scene.AddChild("Lights");
                Node& dusk = lights.AddChild("Dusk");
                dusk.Add<Atmosphere>([](Atmosphere& air) {
                    air.skyColor = duskSky;
                    air.ambientSky = air.ambientGround = duskAmbient;
                });
                Node& night = lights.AddChild("Night");
                night.Add<Atmosphere>();
                night.SetActive(false);
                // The weathers start at (-1, 0, 3) from the player at (1, 0, 2). With the player
                // at (-20, 0, 40) that offset puts them at (-21, 0, 43).
                Node& weathers = scene.AddChild("Weathers", {0, 0, 5});
                for (const char* name : {"Ash", "Rain", "Mist"}) weathers.AddChild(name);
                Node& player = scene.AddChild("Player", {1, 0, 2});
                Node& ambience = scene.AddChild("Ambience");
                auto& sounds = ambience.Add<EnvironmentSoundSystem>([&](EnvironmentSoundSystem& system) {
                    system.weatherAS = ambience.Add<AudioSource>();
                    system.weatherACs = {&ownWind};
                });
                environment = scene.AddChild("Run").Add<ZombieEnvironment>([&](ZombieEnvironment& e) {
                    e.weathersRoot = weathers;
                    e.lightsRoot = lights;
                    // Weathers come in turn instead of by chance, or no test could tell which one
                    // a load brings.
                    e.randomWeathers = false;
                    e.player = player;
                    e.environmentSoundSystem = sounds;
                    e.CollectChildren();
                    // Indexed by weather: the first and third share the night, the second has
                    // none. Being in the list is enough for a rig to be switched off when another
                    // is chosen, which is why the dusk is added as a fourth entry.
                    e.lights = {night, nullptr, night, dusk};  // the dusk belongs to no weather
                    // One entry fewer than there are weathers, here and in the skies, so the third
                    // weather's index lies past the end of both lists.
                    e.weatherSounds = {&ashLoop, &rainLoop};
                    e.weatherSkies = {otherSky, ZombieSky{.overhead = duskSky}};
                    e.weatherFogColors = {Rgb(0x9c9090), Rgb(0x4a3c3c), Rgb(0xc4ccd6)};
                    e.weatherFogDensities = {0.02f, -0.5f, 0.045f};
                });
            },
            "Zombie");
    }

    Node& Lights() const { return world.SceneRoot().GetChild("Lights"); }
    // Looks the rig up in the current scene, so it must be asked again after another Play().
    const Atmosphere& Air(const char* rig) const { return Lights().GetChild(rig).Get<Atmosphere>(); }
    const AudioClip* Loop() const { return environment->environmentSoundSystem->weatherAS->clip; }

    static AudioClip Silence(const char* name) { return {name, 100, std::vector<std::int16_t>(100)}; }

    // The scene holds pointers to these clips and the tests compare addresses, so they live in the
    // fixture, not in Play().
    AudioClip ownWind = Silence("own wind");
    AudioClip ashLoop = Silence("ash");
    AudioClip rainLoop = Silence("rain");
    Handle<ZombieEnvironment> environment;
};

TEST_F(ZombieEnvironmentTest, AWeatherBringsItsRigLoopFogAndSkyAndTravelsWithThePlayerEvenStandingStill) {
    Play();
    // Nothing is stored yet, so the turn begins at the first weather.
    ASSERT_EQ(environment->Weather(), 0);
    EXPECT_FALSE(Lights().GetChild("Dusk").IsActiveSelf());
    EXPECT_TRUE(Lights().GetChild("Night").IsActiveSelf());
    EXPECT_EQ(Loop(), &ashLoop);
    // The chosen rig's atmosphere is the one drawn, and takes the weather's fog and its sky's light.
    const Atmosphere& air = Air("Night");
    EXPECT_EQ(air.fogColor, Rgb(0x9c9090));
    EXPECT_FLOAT_EQ(air.fogDensity, 0.02f);
    EXPECT_EQ(air.skyColor, otherSky.overhead);
    EXPECT_EQ(air.ambientSky, otherSky.AmbientSky());
    EXPECT_EQ(air.ambientGround, otherSky.AmbientGround());

    Node& player = world.SceneRoot().GetChild("Player");
    // No game time passes in the frame, so a follow that depended on elapsed time would leave the
    // weathers behind.
    Time().scale = 0;
    player.SetPosition({-20, 0, 40});
    RunFrames(1);
    EXPECT_THAT(environment->weathersRoot->Position(), IsNear(Vec3{-21, 0, 43}, 1e-4f));
}

TEST_F(ZombieEnvironmentTest, AWeatherWithoutARigOrANewSkyLeavesTheScenesAndItsFogIsNeverNegative) {
    // Set before the load, because the weather is already chosen when Play() returns.
    Prefs().SetInt("TankEnvironment.Zombie.Weathers", 1);
    Play();
    ASSERT_EQ(environment->Weather(), 1);
    EXPECT_TRUE(Lights().GetChild("Dusk").IsActiveSelf());
    EXPECT_FALSE(Lights().GetChild("Night").IsActiveSelf());
    const Atmosphere& air = Air("Dusk");
    // The density given is -0.5, which is raised to 0.
    EXPECT_EQ(air.fogDensity, 0);
    EXPECT_EQ(air.fogColor, Rgb(0x4a3c3c));
    // The sky in use again: the rig's own light stays, not one worked out from the sky.
    EXPECT_EQ(air.ambientSky, duskAmbient);
    EXPECT_EQ(air.ambientGround, duskAmbient);
    EXPECT_EQ(Loop(), &rainLoop);

    // Without a sky or a loop of its own: the sky stays and the weather is silent.
    Play();
    ASSERT_EQ(environment->Weather(), 2);
    // The night rig was added without any settings, so an untouched sky is the default one.
    EXPECT_EQ(Air("Night").skyColor, Atmosphere{}.skyColor);
    // The sound system's own wind does not step in for the missing loop.
    EXPECT_EQ(Loop(), nullptr);
}

TEST_F(ZombieEnvironmentTest, InTurnTheCityAndTheTanksRoadKeepCountersOfTheirOwn) {
    Play();
    Play();
    // The counter holds the next index, not the last one used: after weathers 0 and 1 it is 2.
    EXPECT_EQ(Prefs().GetInt("TankEnvironment.Zombie.Weathers", -1), 2);

    for (const int expected : {0, 1}) {
        int chosen = -1;
        LoadScene(
            [&](Node& scene) {
                const std::vector<Handle<Node>> road{&scene.AddChild("Clear"), &scene.AddChild("Sand")};
                // The choice is made while the scene is still being built, and the key already
                // carries the name "Road" by then.
                chosen = Tulvarin::TankMode::TankEnvironment::Select(road, false, "Weathers");
            },
            "Road");
        EXPECT_EQ(chosen, expected);
    }
    // After 1 the next of two would be 2, which wraps to 0.
    EXPECT_EQ(Prefs().GetInt("TankEnvironment.Road.Weathers", -1), 0);

    Play();
    // The road's two loads in between have not moved the city's count. Its third weather is still
    // due, and then it wraps to 0.
    EXPECT_EQ(environment->Weather(), 2);
    Play();
    EXPECT_EQ(environment->Weather(), 0);
    // The counter is written out with each choice, not left for a later save.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

}  // namespace
