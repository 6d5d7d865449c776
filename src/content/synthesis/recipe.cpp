#include "content/synthesis/recipe.h"

#include "content/synthesis/waves.h"

namespace {

constexpr float peakLevel = 0.89f;  // 1 dB of room for the resampler
constexpr float lowestKept = 28;    // hertz

std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

Sound Trimmed(Sound sound) {
    const float quiet = sound.Peak() * 0.002f;
    while (!sound.samples.empty() && std::abs(sound.samples.back()) <= quiet) sound.samples.pop_back();
    return sound.Faded(0.0004f, sound.Seconds() / 20);
}

}  // namespace

std::vector<std::int16_t> Recipe::Bake() const {
    Dice().Seed(SeedOf(name));
    const Sound centred = make().HighPass(lowestKept);
    const Sound finished = (loopOverlap > 0 ? centred.Looped(loopOverlap) : Trimmed(centred)).Level(peakLevel);

    std::vector<std::int16_t> samples;
    samples.reserve(finished.samples.size());
    for (const float sample : finished.samples)
        samples.push_back(static_cast<std::int16_t>(RoundToInt(sample * 32767)));
    return samples;
}

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all;
    for (const auto& family : {MusicRecipes(), NatureRecipes(), CombatRecipes(), InterfaceRecipes()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}
