/*
 * Makes the raw sounds that the recipes start from: tones, noise and scattered grains. Sine and
 * Saw hand a one-period shape to Oscillate, which walks its phase along a frequency contour. Noise
 * and Scatter draw from Dice, whose state is shared by everything on the thread, so an added draw
 * changes all later ones.
 */
#include "content/synthesis/waves.h"

namespace {

/// `shape(phase, step)` is one period over phases from 0 to 1.
template <class Shape>
Sound Oscillate(float seconds, const Contour& hertz, Shape shape) {
    Sound sound(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float step = hertz(Sound::TimeOf(i)) / Sound::sampleRate;
        sound.samples[i] = shape(static_cast<float>(phase), step);
        // Summing the steps, rather than multiplying time by frequency, keeps the wave unbroken
        // while the pitch glides.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

}  // namespace

Random& Dice() {
    thread_local Random dice;
    return dice;
}

Sound Sine(float seconds, const Contour& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float) { return std::sin(2 * pi * phase); });
}

Sound Saw(float seconds, const Contour& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float step) {
        // The jump is rounded over a sample on each side, or it would alias.
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        const float after = std::max(0.0f, 1 - phase / step);
        return 2 * phase - 1 - before * before + after * after;
    });
}

Sound Noise(float seconds) {
    Sound sound(seconds);
    for (float& sample : sound.samples) sample = Dice().Range(-1.0f, 1.0f);
    return sound;
}

Sound Scatter(float seconds, int count, const std::function<Sound()>& grain) {
    Sound sound;
    for (int i = 0; i < count; ++i) {
        // The power crowds the grains toward the start: a draw of 0.5 lands at 0.29 of the time.
        const float lateness = std::pow(Dice().Value(), 1.8f);
        const float gain = Dice().Range(0.3f, 1.0f) * (1 - 0.85f * lateness);
        sound.MixIn(grain(), lateness * seconds, gain);
    }
    return sound;
}
