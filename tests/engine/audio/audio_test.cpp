/*
 * Checks playback by time and by level. Without a device a test watches only how long a source
 * says it plays; after Listen, a loopback device renders the mix and the last sample is read as a
 * number. The clips have a constant level, so sounds that overlap simply add up, and tests compare
 * ratios to a first reading rather than absolute levels.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_device.h"
#include "engine/core/assets.h"
#include "support/world_test.h"

namespace {

constexpr int sampleRate = 48000;
constexpr MixerGroup master{"Master"};
constexpr MixerGroup effects{"Effects", &master};

/// Level at half of full scale, so that what is heard can be read off as a number.
AudioClip Steady(std::string name, double seconds) {
    // 16384 is half of the 32768 that a signed 16-bit sample spans on one side of zero.
    return {std::move(name), sampleRate, std::vector<std::int16_t>(RoundToInt(seconds * sampleRate), 16384)};
}

const AudioClip second = Steady("second", 1);
const AudioClip blip = Steady("blip", 0.2);

class AudioTest : public WorldTest {
protected:
    // Measured on the clock, not in world time, so it also works while the world is paused.
    double SecondsUntilSilent() {
        const double start = clock.Seconds();
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        return clock.Seconds() - start;
    }

    void Listen() {
        auto loopback = SoundDevice::OpenLoopback(sampleRate);
        ASSERT_TRUE(loopback);
        // Audio takes ownership in the next line, so the raw pointer has to be fetched first.
        device = loopback.get();
        Service<Audio>().UseDevice(std::move(loopback));
    }

    /// Runs the game and the device side by side, and gives the last sample.
    float HeardAfter(double seconds) {
        // Each game frame is matched by 48000 / 60 = 800 samples. Listen must have been called, as
        // the device is null until then.
        std::vector<float> frame(sampleRate / 60);
        for (int i = RoundToInt(seconds / frameSeconds); i > 0; --i) {
            RunFrames(1);
            device->Render(frame);
        }
        return frame.back();
    }

    AudioSource& source = SpawnWith<AudioSource>([](AudioSource& made) { made.clip = &second; });
    SoundDevice* device = nullptr;
};

TEST_F(AudioTest, PlaysForTheDelayAndTheClipsLengthWithNoDeviceAndWhilePaused) {
    world.time.scale = 0;
    source.pitch = 2;
    // Double pitch halves the one-second clip but not the delay: 0.25 + 0.5 = 0.75 s.
    source.Play(0.25f);
    EXPECT_NEAR(SecondsUntilSilent(), 0.75, 0.04);
}

TEST_F(AudioTest, ALoopEndsWithItsTurnOnceLoopingIsSwitchedOff) {
    source.loop = true;
    source.Play();
    // After 3.25 s the fourth turn is a quarter done, which leaves 0.75 s to play out.
    RunFor(3.25);
    source.loop = false;
    EXPECT_NEAR(SecondsUntilSilent(), 0.75, 0.04);
}

TEST_F(AudioTest, RecordsWhatStartsOnlyWhenAsked) {
    NameRecord& played = Service<Audio>().played;
    source.Play();
    played.Start();
    source.PlayOneShot(&blip);
    // A delayed sound is recorded when it starts, not when it is ordered, so the first Take does
    // not see it.
    source.Play(0.5f);
    EXPECT_THAT(played.Take(), testing::ElementsAre("blip"));
    RunFor(0.6);
    EXPECT_THAT(played.Take(), testing::ElementsAre("second"));
}

TEST_F(AudioTest, VolumeAndMixerGroupsScaleWhatIsAlreadyPlaying) {
    Listen();
    source.mixer = &effects;
    source.loop = true;
    source.Play();
    const float full = HeardAfter(0.1);
    ASSERT_GT(full, 0.2f);

    source.volume = 0.5f;
    Service<AudioMixer>().SetVolume("Effects", -14);
    Service<AudioMixer>().SetVolume("Master", -6);
    // The groups add in decibels, -14 - 6 = -20, a factor of 0.1; with the source's 0.5 that makes
    // 0.05.
    EXPECT_NEAR(HeardAfter(1.5) / full, 0.05f, 0.002f);

    Service<AudioMixer>().SetVolume("Effects", AudioMixer::silence);
    EXPECT_NEAR(HeardAfter(0.1), 0, 1e-5f);
}

TEST_F(AudioTest, OneShotsOverlapWhileANewPlayCutsTheLast) {
    Listen();
    source.volume = 0.25f;
    source.Play();
    const float one = HeardAfter(0.1);
    source.Play();
    EXPECT_NEAR(HeardAfter(0.1) / one, 1, 0.02f);

    source.PlayOneShot(&blip);
    source.PlayOneShot(&blip);
    // The source and two blips sound at the same level, hence 3. Blips last 0.2 s, so only the
    // source is left at the next check.
    EXPECT_NEAR(HeardAfter(0.1) / one, 3, 0.05f);
    EXPECT_NEAR(HeardAfter(0.3) / one, 1, 0.02f);

    source.GetNode().Destroy();
    EXPECT_NEAR(HeardAfter(0.2), 0, 1e-3f);
}

TEST_F(AudioTest, EachOneShotSoundsAtItsOwnShareOfTheSourcesVolume) {
    Listen();
    source.volume = 0.5f;
    source.PlayOneShot(&second);
    const float plain = HeardAfter(0.1);
    ASSERT_GT(plain, 0.1f);

    source.PlayOneShot(&second, 0.5f);  // a quarter of the clip's level, over the half already sounding
    EXPECT_NEAR(HeardAfter(0.1) / plain, 1.5f, 0.03f);
    source.PlayOneShot(&second, 4);   // held to the source's own volume
    source.PlayOneShot(&second, -1);  // silent
    // In units of the first sound: 1 + 0.5 + 1 for the share of 4 cut to 1, and 0 for the negative
    // one.
    EXPECT_NEAR(HeardAfter(0.1) / plain, 2.5f, 0.05f);
}

TEST_F(AudioTest, ChannelsComeBackAfterMoreSoundsThanTheDeviceHolds) {
    Listen();
    for (int i = 0; i < 200; ++i) source.PlayOneShot(&blip);
    EXPECT_NEAR(HeardAfter(0.6), 0, 1e-3f);
    source.Play();
    EXPECT_GT(HeardAfter(0.5), 0.1f);
}

TEST(AudioClipTest, AnUnknownClipIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { AudioClip clip("kazoo"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("kazoo")));
}

}  // namespace
