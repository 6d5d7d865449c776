#include "content/sounds/sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/zombie/zombie_sounds.h"

namespace {

/// Sample values, from -1 to 1.
std::vector<double> WaveOf(const AudioClip& clip) {
    std::vector<double> wave;
    for (const std::int16_t sample : clip.ReadSamples()) wave.push_back(sample / 32768.0);
    return wave;
}

double Decibels(double level) {
    return 20 * std::log10(level);
}

double Peak(const std::vector<double>& wave) {
    double peak = 0;
    for (const double sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// A first-order high-pass, about what a phone's speaker leaves of the low end.
std::vector<double> Above(const AudioClip& clip, double hertz) {
    std::vector<double> wave = WaveOf(clip);
    const double rc = 1 / (2 * std::numbers::pi * hertz);
    const double dt = 1.0 / clip.SampleRate();
    const double a = rc / (rc + dt);
    double previousIn = 0;
    double previousOut = 0;
    for (double& sample : wave) {
        previousOut = a * (previousOut + sample - previousIn);
        previousIn = sample;
        sample = previousOut;
    }
    return wave;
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

/// Energy in steps of 5 ms.
std::vector<double> Envelope(const std::vector<double>& wave) {
    constexpr std::size_t frame = 220;
    std::vector<double> envelope;
    for (std::size_t start = 0; start < wave.size(); start += frame) {
        double energy = 0;
        for (std::size_t i = start; i < std::min(start + frame, wave.size()); ++i) energy += wave[i] * wave[i];
        envelope.push_back(energy);
    }
    return envelope;
}

/// 1 for two sounds that rise and fall alike, less the more their shapes differ.
double EnvelopeLikeness(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ea = Envelope(a);
    const std::vector<double> eb = Envelope(b);
    double both = 0, onlyA = 0, onlyB = 0;
    for (std::size_t i = 0; i < std::max(ea.size(), eb.size()); ++i) {
        const double x = i < ea.size() ? ea[i] : 0;
        const double y = i < eb.size() ? eb[i] : 0;
        both += std::sqrt(x * y);
        onlyA += x;
        onlyB += y;
    }
    return both / std::sqrt(onlyA * onlyB);
}

/// The share of its energy above `hertz`: where its colour lies.
double ShareAbove(const AudioClip& clip, double hertz) {
    double high = 0, all = 0;
    for (const double sample : Above(clip, hertz)) high += sample * sample;
    for (const double sample : WaveOf(clip)) all += sample * sample;
    return high / all;
}

struct Named {
    std::string what;
    AudioClips clips;
    float volume = 1;
};

std::vector<Named> EverySound() {
    using namespace zombie_sounds;
    std::vector<Named> all = {
        {"pistol shot", {PistolShot()}},
        {"knife swing", {KnifeSwing()}},
        {"knife impacts", KnifeImpacts()},
        {"empty click", {EmptyClick().clip}, EmptyClick().volume},
        {"avatar hit", AvatarHit().clips, AvatarHit().volume},
        {"zombie hit", ZombieHit().clips, ZombieHit().volume},
        {"growls", Growls()},
        {"deaths", Deaths()},
        {"zombie gunshot", {ZombieGunshot()}},
        {"bottle burst", BottleBurst().clips, BottleBurst().volume},
        {"weather loops", WeatherLoops()},
    };
    for (const ReloadStep& step : ReloadSteps()) all.push_back({"reload step", {step.sound.clip}, step.sound.volume});
    for (const ZombieKind kind : {ZombieKind::Biter, ZombieKind::Machete, ZombieKind::Thrower, ZombieKind::Shooter}) {
        all.push_back({"attack voices " + std::to_string(static_cast<int>(kind)), AttackVoices(kind)});
    }
    return all;
}

TEST(ZombieSoundsTest, EverySoundIsBakedAudibleAndBelowFullScale) {
    for (const Named& sound : EverySound()) {
        SCOPED_TRACE(sound.what);
        ASSERT_FALSE(sound.clips.empty());
        for (const AudioClip* clip : sound.clips) {
            ASSERT_NE(clip, nullptr);
            SCOPED_TRACE(clip->Name());
            ASSERT_GT(clip->Length(), 0.02f) << "not baked";
            const std::vector<double> wave = WaveOf(*clip);
            EXPECT_GT(Peak(wave), 0.5) << "silent";
            EXPECT_LT(Peak(wave), 0.95) << "at full scale";
            EXPECT_GT(LoudestRms(wave, clip->SampleRate()), 0.05) << "a spike and little else";
        }
    }
}

TEST(ZombieSoundsTest, SeveralVoicesAndImpactsToChooseFrom) {
    EXPECT_GE(zombie_sounds::KnifeImpacts().size(), 2u);
    EXPECT_GE(zombie_sounds::Growls().size(), 3u);
    EXPECT_GE(zombie_sounds::Deaths().size(), 2u);
    EXPECT_EQ(zombie_sounds::WeatherLoops().size(), 3u);
    for (const ZombieKind kind : {ZombieKind::Biter, ZombieKind::Machete, ZombieKind::Thrower, ZombieKind::Shooter}) {
        EXPECT_GE(zombie_sounds::AttackVoices(kind).size(), 2u) << static_cast<int>(kind);
    }
}

// A loop played round and round: its last sample runs into its first as any two neighbours do, and it is as loud at
// its end as at its start. A weather is heard for minutes, so nothing in it may come round too soon.
TEST(ZombieSoundsTest, TheWeatherLoopsJoinWithoutAStep) {
    for (const AudioClip* loop : zombie_sounds::WeatherLoops()) {
        SCOPED_TRACE(loop->Name());
        EXPECT_GE(loop->Length(), 40);
        const std::vector<double> wave = WaveOf(*loop);
        constexpr std::size_t window = 4000;
        double widestStep = 0, head = 0, tail = 0;
        for (std::size_t i = 0; i < window; ++i) {
            widestStep = std::max(widestStep, std::abs(wave[i + 1] - wave[i]));
            head += wave[i] * wave[i];
            tail += wave[wave.size() - 1 - i] * wave[wave.size() - 1 - i];
        }
        EXPECT_LE(std::abs(wave.front() - wave.back()), widestStep);
        EXPECT_NEAR(Decibels(std::sqrt(head / tail)), 0, 3);
    }
}

// The loops differ from one another: the rain hisses high, the dawn is hushed.
TEST(ZombieSoundsTest, EachWeatherHasAColourOfItsOwn) {
    const AudioClips loops = zombie_sounds::WeatherLoops();
    ASSERT_EQ(loops.size(), 3u);
    const double dusk = ShareAbove(*loops[0], 2000);
    const double rain = ShareAbove(*loops[1], 2000);
    EXPECT_GT(rain, 2 * dusk) << "the rain should hiss where the wind roars";
    for (std::size_t i = 0; i < loops.size(); ++i) {
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            EXPECT_LT(EnvelopeLikeness(WaveOf(*loops[i]), WaveOf(*loops[j])), 0.97);
        }
    }
}

// Heard one after another, two impacts or two growls must not sound like one clip twice.
TEST(ZombieSoundsTest, VariantsDifferFromEachOther) {
    std::vector<AudioClips> sets = {zombie_sounds::KnifeImpacts(), zombie_sounds::ZombieHit().clips,
                                    zombie_sounds::Growls(), zombie_sounds::Deaths(), zombie_sounds::AvatarHit().clips};
    for (const ZombieKind kind : {ZombieKind::Biter, ZombieKind::Machete, ZombieKind::Thrower, ZombieKind::Shooter}) {
        sets.push_back(zombie_sounds::AttackVoices(kind));
    }
    for (const AudioClips& variants : sets) {
        for (std::size_t i = 0; i < variants.size(); ++i) {
            for (std::size_t j = i + 1; j < variants.size(); ++j) {
                EXPECT_NE(variants[i]->Name(), variants[j]->Name());
                EXPECT_LT(EnvelopeLikeness(WaveOf(*variants[i]), WaveOf(*variants[j])), 0.97)
                    << variants[i]->Name() << " and " << variants[j]->Name();
            }
        }
    }
}

// A stab is muffled and a growl is low: both keep most of their energy under 2 kHz, where the shot's crack does not.
TEST(ZombieSoundsTest, EachSoundSitsWhereItShould) {
    for (const AudioClip* stab : zombie_sounds::KnifeImpacts())
        EXPECT_LT(ShareAbove(*stab, 2000), 0.35) << stab->Name();
    for (const AudioClip* growl : zombie_sounds::Growls()) EXPECT_LT(ShareAbove(*growl, 2000), 0.3) << growl->Name();
    EXPECT_GT(ShareAbove(*zombie_sounds::PistolShot(), 2000), ShareAbove(*zombie_sounds::ZombieGunshot(), 2000))
        << "the zombie's gun should be the duller";
    // On a phone the top octave is only hiss: the shards and the crackle of the flames keep under it.
    for (const AudioClip* burst : zombie_sounds::BottleBurst().clips) {
        EXPECT_LT(ShareAbove(*burst, 8000), 0.05) << burst->Name();
    }
}

// A shot is heard on every tap: its report is over soon, and a round into a zombie carries on a phone's speaker as
// the shot does, as the fortress's hits carry against its rifle.
TEST(ZombieSoundsTest, TheShotIsShortAndTheHitsCarryAgainstIt) {
    const AudioClip& shot = *zombie_sounds::PistolShot();
    EXPECT_LT(shot.Length(), 1.2f);
    const double shotLevel = Decibels(LoudestRms(Above(shot, 500), shot.SampleRate()));
    const double rifleLevel =
        Decibels(LoudestRms(Above(*sounds::RifleShot().clip, 500), 44100) * sounds::RifleShot().volume);
    EXPECT_NEAR(shotLevel, rifleLevel, 6) << "out of step with the fortress's rifle";
    for (const SoundSettingMulti& hits : {zombie_sounds::ZombieHit(), zombie_sounds::AvatarHit()}) {
        for (const AudioClip* hit : hits.clips) {
            const double level = Decibels(LoudestRms(Above(*hit, 500), hit->SampleRate()) * hits.volume);
            EXPECT_NEAR(level, shotLevel, 6) << hit->Name();
        }
    }
}

TEST(ZombieSoundsTest, TheEmptyClickAndEachReloadStepCanBeFelt) {
    EXPECT_GT(zombie_sounds::EmptyClickBuzz().Milliseconds(), 0);
    float progress = 0;
    const std::vector<zombie_sounds::ReloadStep> steps = zombie_sounds::ReloadSteps();
    ASSERT_EQ(steps.size(), 3u);
    for (const zombie_sounds::ReloadStep& step : steps) {
        SCOPED_TRACE(step.buzz.name);
        EXPECT_GT(step.progress, progress) << "out of order";
        EXPECT_LT(step.progress, 1);
        progress = step.progress;
        EXPECT_GT(step.buzz.Milliseconds(), 0);
        EXPECT_LT(step.buzz.Milliseconds(), 200) << "longer than the step it marks";
        // Each step is over well before the next begins in a reload of about a second.
        EXPECT_LT(step.sound.clip->Length(), 0.45f);
    }
}

}  // namespace
