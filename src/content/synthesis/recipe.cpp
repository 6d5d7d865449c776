/*
 * Renders a recipe into 16-bit samples and gathers the recipes of all families into one list.
 * Baking seeds the shared Dice from the recipe's name, makes the sound, removes its lowest
 * frequencies, then closes it into a loop or trims its tail. Only then is it brought to its lower
 * rate, if it has one, and levelled, since each earlier step can change the peak.
 */
#include "content/synthesis/recipe.h"

#include "content/synthesis/waves.h"

namespace {

constexpr float truePeakLevel = 0.85f;  // -1.4 dBTP: room for a player's resampler and a phone's converter
constexpr float lowestKept = 28;        // hertz

std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // Unsigned arithmetic wraps on long names, and the cast gives the same seed whether or not
    // char is signed. "ab" gives 97 * 131 + 98 = 12805.
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

Sound Trimmed(Sound sound) {
    // The tail is cut at 0.2% of the peak before the fade, so that the fade falls on what can be
    // heard and not on silence.
    const float quiet = sound.Peak() * 0.002f;
    while (!sound.samples.empty() && std::abs(sound.samples.back()) <= quiet) sound.samples.pop_back();
    return sound.Faded(0.0004f, sound.Seconds() / 20);
}

/// Every `factor`th sample, after a windowed-sinc filter that keeps what the lower rate can hold. A loop is filtered
/// round its seam, so it stays seamless.
Sound Decimated(const Sound& sound, int factor, bool isLoop) {
    constexpr int reach = 64;          // taps on each side
    constexpr float keptShare = 0.9f;  // of the new rate's highest frequency
    const double corner = double{keptShare} / factor;
    std::vector<double> taps(2 * reach + 1);
    for (int k = -reach; k <= reach; ++k) {
        // A Blackman window, which falls to zero at both ends of the reach, so the filter does not
        // break off abruptly.
        const double window = 0.42 + 0.5 * std::cos(pi * k / reach) + 0.08 * std::cos(2 * pi * k / reach);
        const double x = pi * corner * k;
        // At k = 0 the sinc is 0 / 0, so its limit, 1, is used.
        taps[static_cast<std::size_t>(k + reach)] = corner * (k == 0 ? 1 : std::sin(x) / x) * window;
    }

    const auto count = std::ssize(sound.samples);
    Sound lower;
    for (std::ptrdiff_t centre = 0; centre < count; centre += factor) {
        double sum = 0;
        for (int k = -reach; k <= reach; ++k) {
            std::ptrdiff_t index = centre + k;
            // The remainder of a negative index is negative, hence the second step: with 100
            // samples, -3 becomes 97. Without a loop, whatever lies past the ends counts as
            // silence.
            if (isLoop) index = (index % count + count) % count;
            if (index >= 0 && index < count) {
                sum += taps[static_cast<std::size_t>(k + reach)] * sound.samples[static_cast<std::size_t>(index)];
            }
        }
        lower.samples.push_back(static_cast<float>(sum));
    }
    return lower;
}

}  // namespace

std::vector<std::int16_t> Recipe::Bake() const {
    // Must come before make(), which may draw from the Dice: the same name then bakes the same
    // sound, whatever was baked before it. Renaming a recipe can therefore change how it sounds.
    Dice().Seed(SeedOf(name));
    const bool isLoop = loopOverlap > 0;
    const Sound centred = make().HighPass(lowestKept);
    Sound finished = isLoop ? centred.Looped(loopOverlap) : Trimmed(centred);
    // The factor is a whole number, so the recipe's rate must divide the synthesis rate evenly.
    if (sampleRate != Sound::sampleRate) finished = Decimated(finished, Sound::sampleRate / sampleRate, isLoop);
    // Level sets the peak of the samples, so the target is scaled by how far the true peak exceeds
    // it: with peaks of 0.8 and 0.9, the samples are levelled to about 0.756 and the true peak
    // lands on 0.85.
    finished = finished.Level(truePeakLevel * finished.Peak() / finished.TruePeak());

    std::vector<std::int16_t> samples;
    samples.reserve(finished.samples.size());
    for (const float sample : finished.samples)
        samples.push_back(static_cast<std::int16_t>(RoundToInt(sample * 32767)));
    return samples;
}

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all;
    for (const auto& family : {MusicRecipes(), NatureRecipes(), CombatRecipes(), TankRecipes(), ZombieRecipes(),
                               FootballRecipes(), InterfaceRecipes()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}
