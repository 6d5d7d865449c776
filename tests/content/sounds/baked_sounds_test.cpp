#include <array>
#include <filesystem>
#include <numbers>

#include "content/sounds/sounds.h"
#include "content/tank/tank_sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "foundation/audio/environment_sound_system.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "support/world_test.h"

namespace {

std::vector<AudioClip> BakedClips() {
    const auto folder = std::filesystem::path(AssetPath("sounds/click.wav")).parent_path();
    std::vector<AudioClip> clips;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".wav") clips.emplace_back(file.path().stem());
    }
    return clips;
}

/// Sample values, from -1 to 1.
std::vector<double> WaveOf(const AudioClip& clip) {
    std::vector<double> wave;
    for (const std::int16_t sample : clip.ReadSamples()) wave.push_back(sample / 32768.0);
    return wave;
}

void ExpectCleanLevels(const std::vector<double>& wave) {
    double peak = 0;
    double sum = 0;
    double energy = 0;
    for (const double sample : wave) {
        peak = std::max(peak, std::abs(sample));
        sum += sample;
        energy += sample * sample;
    }
    const auto count = static_cast<double>(wave.size());
    EXPECT_NEAR(peak, 0.85, 0.1) << "too quiet, or clipped";
    EXPECT_NEAR(sum / count, 0, 0.005) << "off centre";
    EXPECT_GT(std::sqrt(energy / count), 0.03) << "a spike and little else";
}

void ExpectQuietEnds(const std::vector<double>& wave) {
    EXPECT_NEAR(wave.front(), 0, 0.005);
    for (std::size_t i = wave.size() - 20; i < wave.size(); ++i) ASSERT_NEAR(wave[i], 0, 0.005) << "cut off";
}

double Decibels(double level) {
    return 20 * std::log10(level);
}

/// The peak of the wave that a converter draws through the samples, found as a meter does, at four times the rate.
double TruePeak(const std::vector<double>& wave) {
    constexpr int reach = 24;  // samples on each side of a point between two
    constexpr int oversampling = 4;
    double peak = 0;
    for (const double sample : wave) peak = std::max(peak, std::abs(sample));
    for (int step = 1; step < oversampling; ++step) {
        std::array<double, 2 * reach> taps{};
        for (int k = 0; k < 2 * reach; ++k) {
            const double x = k - reach + 1 - static_cast<double>(step) / oversampling;
            const double hann = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);
            taps[static_cast<std::size_t>(k)] = std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * hann;
        }
        for (std::size_t i = reach - 1; i + reach < wave.size(); ++i) {
            double between = 0;
            for (std::size_t k = 0; k < taps.size(); ++k) between += taps[k] * wave[i + 1 - reach + k];
            peak = std::max(peak, std::abs(between));
        }
    }
    return peak;
}

/// A Butterworth filter of the fourth order, two biquads in a row, as a measuring set cuts.
std::vector<double> Filtered(std::vector<double> wave, int sampleRate, double hertz, bool keepsHighs) {
    const double w = 2 * std::numbers::pi * hertz / sampleRate;
    for (const double q : {0.5412, 1.3066}) {
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double b0 = keepsHighs ? (1 + c) / 2 : (1 - c) / 2;
        const double b1 = keepsHighs ? -(1 + c) : 1 - c;
        const double a0 = 1 + alpha;
        const double a1 = -2 * c;
        const double a2 = 1 - alpha;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : wave) {
            const double y = (b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }
    return wave;
}

std::vector<double> Above(const AudioClip& clip, double hertz) {
    return Filtered(WaveOf(clip), clip.SampleRate(), hertz, true);
}

std::vector<double> Between(const AudioClip& clip, double low, double high) {
    return Filtered(Above(clip, low), clip.SampleRate(), high, false);
}

double Energy(const std::vector<double>& wave) {
    double energy = 0;
    for (const double sample : wave) energy += sample * sample;
    return energy;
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

/// Pairs of variants that rise and fall as one another do, in steps of 5 ms, are one sound twice.
double EnvelopeLikeness(const std::vector<double>& a, const std::vector<double>& b) {
    constexpr std::size_t frame = 220;
    double both = 0;
    double onlyA = 0;
    double onlyB = 0;
    for (std::size_t start = 0; start < std::max(a.size(), b.size()); start += frame) {
        double energyA = 0;
        double energyB = 0;
        for (std::size_t i = start; i < start + frame; ++i) {
            energyA += i < a.size() ? a[i] * a[i] : 0;
            energyB += i < b.size() ? b[i] * b[i] : 0;
        }
        both += std::sqrt(energyA * energyB);
        onlyA += energyA;
        onlyB += energyB;
    }
    return both / std::sqrt(onlyA * onlyB);
}

/// The step from the last sample to the first is like those around it, and the loudness carries across.
void ExpectNoSeam(const std::vector<double>& wave) {
    constexpr std::size_t window = 4000;
    double widestStep = 0;
    double head = 0;
    double tail = 0;
    for (std::size_t i = 0; i < window; ++i) {
        widestStep = std::max(widestStep, std::abs(wave[i + 1] - wave[i]));
        head += std::abs(wave[i]);
        tail += std::abs(wave[wave.size() - 1 - i]);
    }
    EXPECT_LE(std::abs(wave.front() - wave.back()), widestStep);
    EXPECT_NEAR(head / tail, 1, 0.35);
}

/// The open country's winds, the city's weathers and the stadium's murmur play round and round; everything else
/// plays once.
bool IsLoop(const AudioClip& clip) {
    return clip.Name().starts_with("wind") || clip.Name().find("_weather_") != std::string::npos ||
           clip.Name().ends_with("_ambience");
}

TEST(BakedSoundsTest, NoneClipsClicksOrHasASeam) {
    for (const AudioClip& clip : BakedClips()) {
        SCOPED_TRACE(clip.Name());
        const std::vector<double> wave = WaveOf(clip);
        ASSERT_GT(clip.Length(), 0.02f);
        ExpectCleanLevels(wave);
        IsLoop(clip) ? ExpectNoSeam(wave) : ExpectQuietEnds(wave);
    }
}

TEST(BakedSoundsTest, NoneRisesAboveMinusOneDecibelTruePeak) {
    for (const AudioClip& clip : BakedClips()) {
        EXPECT_LE(Decibels(TruePeak(WaveOf(clip))), -1) << clip.Name() << " would clip in a converter";
    }
}

// As the game plays them: through a 500 Hz high-pass, which is about what a phone's speaker leaves, at their volumes.
TEST(BakedSoundsTest, AnEnemyHitCarriesOnASmallSpeakerAsTheShotDoes) {
    const SoundSetting shot = sounds::RifleShot();
    const double shotLevel = Decibels(LoudestRms(Above(*shot.clip, 500), shot.clip->SampleRate()) * shot.volume);
    const SoundSettingMulti hits = sounds::EnemyHit();
    ASSERT_GE(hits.clips.size(), 2u);
    for (const AudioClip* hit : hits.clips) {
        SCOPED_TRACE(hit->Name());
        const double level = Decibels(LoudestRms(Above(*hit, 500), hit->SampleRate()) * hits.volume);
        EXPECT_NEAR(level, shotLevel, 6);
        EXPECT_GT(Energy(Between(*hit, 1000, 4000)) / Energy(WaveOf(*hit)), 0.5) << "not where a speaker carries it";
    }
}

TEST(BakedSoundsTest, EachVariantHasAShapeOfItsOwn) {
    for (const AudioClips& variants : {sounds::EnemyHit().clips, sounds::BottleHit().clips}) {
        for (std::size_t i = 0; i < variants.size(); ++i) {
            for (std::size_t j = i + 1; j < variants.size(); ++j) {
                EXPECT_LT(EnvelopeLikeness(WaveOf(*variants[i]), WaveOf(*variants[j])), 0.97)
                    << variants[i]->Name() << " and " << variants[j]->Name();
            }
        }
    }
}

TEST(BakedSoundsTest, BrokenGlassKeepsItsTopQuiet) {
    for (const AudioClip* bottle : sounds::BottleHit().clips) {
        EXPECT_LT(Energy(Above(*bottle, 8000)) / Energy(WaveOf(*bottle)), 0.05) << bottle->Name();
    }
}

// A warning is heard through the loudest gust: in the band where it sounds, it stands well above the wind.
TEST_F(WorldTest, TheWarningsTickAboveTheWind) {
    constexpr double low = 1600;
    constexpr double high = 6000;
    const auto& ambience = Spawn(sounds::AddAmbience).GetChild("Ambience").Get<EnvironmentSoundSystem>();
    double windLevel = 0;
    for (const AudioClip* wind : ambience.weatherACs) {
        SCOPED_TRACE(wind->Name());
        EXPECT_GE(wind->Length(), 60) << "a gust heard again within a minute";
        const double level = LoudestRms(Between(*wind, low, high), wind->SampleRate()) * ambience.weatherAS->volume;
        windLevel = std::max(windLevel, level);
    }
    for (const SoundSetting& warning : {sounds::ShotNotReady(), sounds::StillReloading()}) {
        const double level = LoudestRms(Between(*warning.clip, low, high), warning.clip->SampleRate()) * warning.volume;
        EXPECT_GT(Decibels(level / windLevel), 10) << warning.clip->Name();
    }
}

AudioClips TankClips() {
    AudioClips clips = tank_sounds::DeathCries();
    clips.insert(clips.end(), {tank_sounds::Cannon().clip, tank_sounds::MachineGun().clip});
    for (const SoundSettingMulti& sound :
         {tank_sounds::MuzzleReport(), tank_sounds::ShellExplosion(), tank_sounds::TankExplosion(),
          tank_sounds::FortressExplosion(), tank_sounds::BulletHitMan()}) {
        clips.insert(clips.end(), sound.clips.begin(), sound.clips.end());
    }
    return clips;
}

// A missing one would throw as the tank's scene is built.
TEST(BakedSoundsTest, EveryClipThatTheTankNamesIsBaked) {
    AudioClips named;
    ASSERT_NO_THROW(named = TankClips());
    for (const AudioClip* clip : named) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.02f) << clip->Name();
    }
}

// The guns play on one source, and each volley cuts off what is left of the one before: a tail would click.
TEST(BakedSoundsTest, AMachineGunVolleyIsOverBeforeTheNext) {
    const SoundSetting volley = tank_sounds::MachineGun();
    const float interval = Tulvarin::TankMode::TankWeaponController{}.smallGunInterval;
    EXPECT_LE(volley.clip->Length() / volley.minMaxPitch.x, interval);
}

// As the game plays them, through a phone's speaker: a man struck is heard over the tank's own guns.
TEST(BakedSoundsTest, AManHitCarriesOverTheTanksGuns) {
    const SoundSetting volley = tank_sounds::MachineGun();
    const double gunLevel = LoudestRms(Above(*volley.clip, 500), volley.clip->SampleRate()) * volley.volume;
    const SoundSettingMulti hits = tank_sounds::BulletHitMan();
    ASSERT_GE(hits.clips.size(), 2u);
    for (const AudioClip* hit : hits.clips) {
        const double level = LoudestRms(Above(*hit, 500), hit->SampleRate()) * hits.volume;
        EXPECT_GT(Decibels(level / gunLevel), 6) << hit->Name();
    }
}

// A blast's effect stays out of its pool until its longest clip, at the lowest pitch, is over.
TEST(BakedSoundsTest, ATankBlastIsOverWithinTwoAndAHalfSeconds) {
    for (const SoundSettingMulti& blast :
         {tank_sounds::ShellExplosion(), tank_sounds::TankExplosion(), tank_sounds::FortressExplosion()}) {
        for (const AudioClip* clip : blast.clips) {
            const float longest = clip->Length() / blast.minMaxPitch.x;
            EXPECT_GE(longest, 1) << clip->Name() << " too short for a blast";
            EXPECT_LE(longest, 2.5f) << clip->Name() << " holds its effect too long";
        }
    }
}

TEST(BakedSoundsTest, TheMenuHasTwoWholeTunes) {
    EXPECT_GE(sounds::MenuMusic().size(), 2u);
    for (const AudioClip* tune : sounds::MenuMusic()) EXPECT_GE(tune->Length(), 40);
}

TEST_F(WorldTest, TheOpenCountryIsNeverSilentForLong) {
    Service<Audio>().played.Start();
    LoadScene(sounds::AddAmbience);
    RunFor(21);
    EXPECT_THAT(Service<Audio>().played.Take(), testing::AllOf(testing::Contains(testing::StartsWith("wind")),
                                                               testing::Contains(testing::StartsWith("distant"))));
}

}  // namespace
