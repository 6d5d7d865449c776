#include <filesystem>

#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "support/world_test.h"

namespace {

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

TEST(BakedSoundsTest, NoneClipsClicksOrHasASeam) {
    const auto folder = std::filesystem::path(AssetPath("sounds/click.wav")).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".wav") continue;
        const AudioClip clip(file.path().stem());
        SCOPED_TRACE(clip.Name());
        const std::vector<double> wave = WaveOf(clip);
        ASSERT_GT(clip.Length(), 0.02f);
        ExpectCleanLevels(wave);
        clip.Name().starts_with("wind") ? ExpectNoSeam(wave) : ExpectQuietEnds(wave);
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
