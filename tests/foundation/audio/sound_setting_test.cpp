/*
 * Drives sounds, ambience and haptic patterns through simulated time and checks what reached the
 * audio service and the motor. Reading the record of played clips empties it, so each expectation
 * covers what was heard since the last reading. A time scale of zero separates game time from real
 * time: ambience must wait with the game, while pulses must go on.
 */
#include "foundation/audio/sound_setting.h"

#include "engine/audio/audio.h"
#include "foundation/audio/environment_sound_system.h"
#include "foundation/audio/vibration.h"
#include "foundation/variables/variable_so.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AudioClip wind{"wind", 10, std::vector<std::int16_t>(10)};
const AudioClip rain{"rain", 10, std::vector<std::int16_t>(10)};

class SoundSettingTest : public WorldTest {
protected:
    SoundSettingTest() { Service<Audio>().played.Start(); }
    static std::vector<std::string> Played() { return Service<Audio>().played.Take(); }
};

TEST_F(SoundSettingTest, KeepsItsFirstSourceForAsLongAsThatExists) {
    Node& first = world.CreateNode("First");
    Node& other = world.CreateNode("Other");
    SoundSetting sound{.clip = &wind, .volume = 0.3f, .minMaxPitch = {1.5f, 2}};
    sound.Play(first);
    sound.Play(other);
    EXPECT_EQ(first.Components().size(), 1u);
    EXPECT_FALSE(other.Find<AudioSource>());
    EXPECT_EQ(first.Get<AudioSource>().volume, 0.3f);
    EXPECT_NEAR(first.Get<AudioSource>().pitch, 1.75f, 0.25f);

    first.DestroyNow();
    // Stop has to cope with a source that went with its node. The next Play then makes a new one
    // on the node it is given.
    sound.Stop();
    sound.Play(other);
    EXPECT_TRUE(other.Get<AudioSource>().IsPlaying());
}

TEST_F(SoundSettingTest, WithNoOwnerMakesOneNodeNamedAfterTheClip) {
    SoundSetting sound{.clip = &wind};
    sound.Play();
    sound.Play();
    SoundSetting().Play();
    SoundSettingMulti{.clips = {&rain}}.Play();
    // With nothing but null entries no node is made, so four settings leave three names.
    SoundSettingMulti{.clips = {nullptr, nullptr}}.Play();

    std::vector<std::string> names;
    for (const Node* node : world.SceneRoot().Children()) names.push_back(node->name);
    EXPECT_THAT(names, ElementsAre("wind", "OneShot Audio", "rain Audio"));
}

TEST_F(SoundSettingTest, SeveralClipsAreDrawnEvenlyPastEmptyEntriesAndLeaveTheRulesGeneratorAlone) {
    // This is a copy, so equal next draws at the end show that 400 choices of clip took nothing
    // from the shared generator.
    Random untouched = Rng();
    SoundSettingMulti sound{.clips = {nullptr, &wind, nullptr, nullptr, &rain}, .volume = 0.8f};
    for (int i = 0; i < 400; ++i) sound.Play(nullptr, /*volumeScale=*/3);

    const auto played = Played();
    EXPECT_EQ(played.size(), 400u);
    EXPECT_NEAR(std::ranges::count(played, "wind"), 200, 40);
    EXPECT_EQ(sound.audioSource->volume, 0.8f);
    EXPECT_EQ(Rng().NextBits(), untouched.NextBits());
}

TEST_F(SoundSettingTest, AmbientSoundsComeAtTheirIntervalsOfGameTime) {
    SpawnWith<EnvironmentSoundSystem>([](EnvironmentSoundSystem& ambience) {
        // The first interval is written backwards and still means 2 to 3 seconds: silence at 1.9,
        // one clip by 1.9 + 1.2 = 3.1, and no second one before 4. The other entry must stay
        // silent.
        ambience.sounds = {{ambience.GetNode().Add<AudioSource>(), {3, 2}, {&wind}}, {nullptr, {-3, -1}, {&rain}}};
    });
    RunFor(1.9);
    world.time.scale = 0;
    RunFor(10);
    EXPECT_THAT(Played(), IsEmpty());
    world.time.scale = 1;
    RunFor(1.2);
    EXPECT_THAT(Played(), ElementsAre("wind"));
}

TEST_F(SoundSettingTest, WeatherChosenFromOutsideSuppressesOrReplacesTheRandomOne) {
    const auto spawn = [&]() -> EnvironmentSoundSystem& {
        return SpawnWith<EnvironmentSoundSystem>([](EnvironmentSoundSystem& ambience) {
            ambience.weatherAS = ambience.GetNode().Add<AudioSource>();
            ambience.weatherACs = {&wind};
        });
    };
    auto& chosenEarly = spawn();
    // Chosen before the first frame runs, so the random clip must not start over it.
    chosenEarly.PlayWeather(&rain);
    RunFor(5);
    EXPECT_THAT(Played(), ElementsAre("rain"));
    EXPECT_TRUE(chosenEarly.weatherAS->IsPlaying());

    auto& chosenLate = spawn();
    RunFrames(1);
    EXPECT_THAT(Played(), ElementsAre("wind"));
    chosenLate.PlayWeather(nullptr);
    EXPECT_FALSE(chosenLate.weatherAS->IsPlaying());
}

class VibrationTest : public WorldTest {
protected:
    struct Motor : Vibrator {
        std::vector<int> pulses;
        void Pulse(float, int milliseconds) override { pulses.push_back(milliseconds); }
    };

    VibrationTest() {
        auto made = std::make_unique<Motor>();
        // The pointer is taken before the move, because afterwards the haptics service owns the
        // motor.
        motor = made.get();
        Service<Haptics>().UseDevice(std::move(made));
    }

    Motor* motor;
    BoolSO on{"On", true};
    HapticPattern knock{"knock", {{0, 100, 255}, {200, 40, 90}}};
};

TEST_F(VibrationTest, PulsesFollowOneAnotherOnRealTime) {
    world.time.scale = 0;
    Vibrate(&on, knock);
    // The 200 ms wait counts from the end of the first pulse, so the second is due at 100 + 200 =
    // 300 ms, between the checks at 250 and 350. Counted from the start, it would already show in
    // the first check.
    RunFor(0.25);
    EXPECT_THAT(motor->pulses, ElementsAre(100));
    RunFor(0.1);
    EXPECT_THAT(motor->pulses, ElementsAre(100, 40));
}

TEST_F(VibrationTest, NeedsBothThePlayersFlagAndTheStoredSwitch) {
    const BoolSO off{"Off", false};
    Vibrate(nullptr, knock);
    Vibrate(&off, knock);
    Service<Haptics>().SetEnabled(false);
    Vibrate(&on, knock);
    RunFor(1);
    EXPECT_THAT(motor->pulses, IsEmpty());
}

}  // namespace
