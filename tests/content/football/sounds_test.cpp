#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/football/football_sounds.h"

namespace {

/// Sample values, from -1 to 1.
std::vector<double> WaveOf(const AudioClip& clip) {
    std::vector<double> wave;
    for (const std::int16_t sample : clip.ReadSamples()) wave.push_back(sample / 32768.0);
    return wave;
}

double Peak(const std::vector<double>& wave) {
    double peak = 0;
    for (const double sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS of its loudest tenth of a second: the loudness of a short sound, however long its tail.
double LoudestRms(const std::vector<double>& wave, int sampleRate) {
    const auto window = static_cast<std::size_t>(sampleRate / 10);
    double running = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        running += wave[i] * wave[i] - (i >= window ? wave[i - window] * wave[i - window] : 0);
        loudest = std::max(loudest, running);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

/// The share of the wave's energy that changes faster than a first-order high-pass at `hertz` lets through.
double ShareAbove(const AudioClip& clip, double hertz) {
    const std::vector<double> wave = WaveOf(clip);
    const double rc = 1 / (2 * std::numbers::pi * hertz);
    const double a = rc / (rc + 1.0 / clip.SampleRate());
    double previousIn = 0, previousOut = 0, high = 0, all = 0;
    for (const double sample : wave) {
        previousOut = a * (previousOut + sample - previousIn);
        previousIn = sample;
        high += previousOut * previousOut;
        all += sample * sample;
    }
    return high / all;
}

struct Named {
    std::string what;
    AudioClips clips;
    std::size_t variants = 1;
};

TEST(FootballSoundsTest, EverySoundIsBakedAudibleAndBelowFullScaleWithItsVariants) {
    using namespace football_sounds;
    const Named all[] = {
        {"whistle", {Whistle().clip}},      {"cheer", {Cheer().clip}},         {"kicks", Kicks().clips, 3},
        {"turf", TurfImpacts().clips, 3},   {"posts", PostImpacts().clips, 2}, {"nets", NetImpacts().clips, 2},
        {"murmur", {CrowdAmbience().clip}},
    };
    for (const Named& sound : all) {
        SCOPED_TRACE(sound.what);
        ASSERT_GE(sound.clips.size(), sound.variants);
        for (const AudioClip* clip : sound.clips) {
            ASSERT_NE(clip, nullptr);
            SCOPED_TRACE(clip->Name());
            ASSERT_GT(clip->Length(), 0.05f) << "not baked";
            const std::vector<double> wave = WaveOf(*clip);
            EXPECT_GT(Peak(wave), 0.5) << "silent";
            EXPECT_LT(Peak(wave), 0.95) << "at full scale";
            EXPECT_GT(LoudestRms(wave, clip->SampleRate()), 0.05) << "a spike and little else";
        }
    }
}

// Full time cuts the first two whistles short, so the clip must outlast the cut; the goal's cheer swells and fades
// over a few seconds; the murmur loops under a whole match.
TEST(FootballSoundsTest, TheWhistleOutlastsTheShortBlastsAndTheCrowdTakesItsTime) {
    const float whistle = football_sounds::Whistle().clip->Length();
    EXPECT_GT(whistle, 0.22f);
    EXPECT_NEAR(whistle, 0.65f, 0.2f);
    EXPECT_NEAR(football_sounds::Cheer().clip->Length(), 2.5f, 0.6f);
    const SoundSetting murmur = football_sounds::CrowdAmbience();
    EXPECT_TRUE(murmur.isLoop);
    EXPECT_GE(murmur.clip->Length(), 30);
    EXPECT_LT(murmur.volume, football_sounds::Cheer().volume);
}

// The whistle is shrill, a bounce is dull, and the post rings on long after a kick is over.
TEST(FootballSoundsTest, EachSoundSitsWhereItShould) {
    EXPECT_GT(ShareAbove(*football_sounds::Whistle().clip, 2000), 0.5);
    for (const AudioClip* bounce : football_sounds::TurfImpacts().clips) {
        EXPECT_LT(ShareAbove(*bounce, 2000), 0.2) << bounce->Name();
    }
    for (const AudioClip* post : football_sounds::PostImpacts().clips) {
        for (const AudioClip* kick : football_sounds::Kicks().clips) {
            EXPECT_GT(post->Length(), 2 * kick->Length()) << post->Name() << " against " << kick->Name();
        }
    }
}

}  // namespace
