#pragma once

#include <vector>

#include "content/synthesis/contour.h"

/// A stretch of mono sound. Each step gives a new one, so a recipe reads as a chain, and layers add up:
///
///     Noise(0.05f).HighPass(2000).Decaying().Level(0.6f) + Sine(0.2f, Glide(160, 50, 0.1f)).Decaying().After(0.01f)
///
/// Times are seconds, frequencies hertz.
class Sound {
public:
    static constexpr int sampleRate = 44100;

    /// Silence.
    explicit Sound(float seconds = 0) : samples(CountOf(seconds)) {}

    std::vector<float> samples;

    static std::size_t CountOf(float seconds) { return RoundToInt(double{seconds} * sampleRate); }
    static float TimeOf(std::size_t index) { return static_cast<float>(static_cast<double>(index) / sampleRate); }
    float Seconds() const { return TimeOf(samples.size()); }
    float Peak() const;
    /// The peak that a converter draws between the samples, found by oversampling four times.
    float TruePeak() const;

    // Layering. A sum is as long as its longest layer.

    void MixIn(const Sound& layer, float at = 0, float gain = 1);
    Sound operator+(const Sound& layer) const;
    Sound After(float seconds) const;

    // Loudness

    Sound operator*(const Contour& gain) const;
    /// Scaled so that this is its peak.
    Sound Level(float peak) const;
    /// Rises in `attack` and dies away over the rest of its length, as anything does that is struck.
    Sound Decaying(float attack = 0.001f) const;
    /// Eases in and out, and is level between.
    Sound Faded(float in, float out) const;

    // Colour. A `resonance` of 0.7 is flat; more rings at the corner.

    Sound LowPass(const Contour& corner, float resonance = 0.7f) const;
    Sound HighPass(const Contour& corner, float resonance = 0.7f) const;
    Sound BandPass(const Contour& centre, float resonance = 2) const;
    /// Squashes the peaks, which makes it denser and lets a small speaker carry its bass. From 1, gentle, to about 6.
    Sound Driven(float amount) const;

    // Space and time

    /// Adds a room in which it takes `seconds` to die away.
    Sound Reverb(float seconds, float wet) const;
    /// Adds two duller returns, as from far hills.
    Sound Echo(float delay, float wet) const;
    /// Blends its last `overlap` seconds into its first, so that it can repeat without a seam.
    Sound Looped(float overlap) const;

private:
    enum class Band { Low, Middle, High };
    Sound Filtered(Band band, const Contour& frequency, float resonance) const;
};
