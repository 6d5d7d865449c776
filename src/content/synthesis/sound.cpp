/*
 * Shapes, filters and layers sounds held as plain vectors of samples. Nearly every operation
 * copies the sound and works on the copy, so calls can be chained; MixIn is the one that changes
 * its own object, and the layering, levelling, echo and reverb are built on it. Filtered serves
 * all three filters, and Reverb feeds one high-passed copy to parallel delay loops before smearing
 * their sum. Indices turn into seconds through TimeOf and back through CountOf, so contours are
 * read in time from the sound's own start.
 */
#include "content/synthesis/sound.h"

#include <array>

namespace {

constexpr float inaudible = 0.001f;  // 60 dB down

/// Close to the hyperbolic tangent, and many times faster.
float Saturate(float sample) {
    // At 3 the curve gives 3 * 36 / 108 = 1 and is level there, so the clamp joins it smoothly.
    // Beyond that the fraction would climb past 1 again.
    const float x = Clamp(sample, -3, 3);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

/// A ring of past samples.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : past(length) {}

    // Read this before Push: it is the sample from `length` pushes ago, which Push then
    // overwrites. Until the ring has filled once it is silence.
    float Oldest() const { return past[next]; }
    void Push(float sample) {
        past[next] = sample;
        if (++next == past.size()) next = 0;
    }

private:
    std::vector<float> past;
    std::size_t next = 0;
};

/// One reflection between two walls, which lose the highs first.
Sound Reflected(const Sound& dry, std::size_t period, float seconds) {
    constexpr float brightness = 0.6f;
    // Each trip round the line takes one period, so this makes the trips that fit in `seconds`
    // multiply to `inaudible`. With a period of 1123 and 2 seconds it is about 0.916.
    const float feedback = std::pow(inaudible, Sound::TimeOf(period) / seconds);
    DelayLine line(period);
    Sound wet = dry;
    float dulled = 0;
    for (float& sample : wet.samples) {
        const float returned = line.Oldest();
        dulled += (returned - dulled) * brightness;
        line.Push(sample + dulled * feedback);
        // Only the returns are kept, since Reverb adds the dry sound itself. The result is no
        // longer than the input, so the tail needs silence already appended.
        sample = returned;
    }
    return wet;
}

/// Smears single echoes into a wash without changing their colour.
void Diffuse(Sound& sound, std::size_t period) {
    constexpr float feedback = 0.6f;
    DelayLine line(period);
    for (float& sample : sound.samples) {
        // An all-pass: the same feedback is added on the way in and subtracted on the way out,
        // which keeps every frequency at its level. Both reads of the line must come before the
        // push.
        const float fed = sample + line.Oldest() * feedback;
        sample = line.Oldest() - fed * feedback;
        line.Push(fed);
    }
}

/// Sinc taps on each side of a point between samples, windowed so that they end smoothly.
class Interpolator {
public:
    static constexpr int reach = 16;  // samples on each side

    explicit Interpolator(float offset) {
        for (int k = -reach + 1; k <= reach; ++k) {
            const double x = k - double{offset};  // from the point to sample k
            // A Blackman window, which falls to zero at `reach`.
            const double window = 0.42 + 0.5 * std::cos(pi * x / reach) + 0.08 * std::cos(2 * pi * x / reach);
            taps[static_cast<std::size_t>(k + reach - 1)] = x == 0 ? 1 : std::sin(pi * x) / (pi * x) * window;
        }
    }

    /// The value `offset` of the way from sample `i` to the next; outside the samples is silence.
    double At(const std::vector<float>& samples, std::size_t i) const {
        const auto first = static_cast<std::ptrdiff_t>(i) - (reach - 1);
        // Checked once here so that the inner loop can skip its bounds test everywhere but near
        // the ends.
        const bool inside = first >= 0 && first + std::ssize(taps) <= std::ssize(samples);
        double sum = 0;
        for (std::ptrdiff_t t = 0; t < std::ssize(taps); ++t) {
            const std::ptrdiff_t index = first + t;
            if (inside || (index >= 0 && index < std::ssize(samples))) {
                sum += taps[static_cast<std::size_t>(t)] * samples[static_cast<std::size_t>(index)];
            }
        }
        return sum;
    }

private:
    std::array<double, 2 * reach> taps{};
};

}  // namespace

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Sound::TruePeak() const {
    constexpr int oversampling = 4;
    // The samples themselves count first; the loop then looks a quarter, a half and three quarters
    // of the way to the next one.
    double peak = Peak();
    for (int step = 1; step < oversampling; ++step) {
        const Interpolator between(static_cast<float>(step) / oversampling);
        for (std::size_t i = 0; i < samples.size(); ++i) peak = std::max(peak, std::abs(between.At(samples, i)));
    }
    return static_cast<float>(peak);
}

void Sound::MixIn(const Sound& layer, float at, float gain) {
    // A start before zero is moved to zero, as a negative count has no place in an unsigned index.
    // Growing the vector fills the gap with silence.
    const std::size_t start = CountOf(std::max(0.0f, at));
    samples.resize(std::max(samples.size(), start + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) samples[start + i] += layer.samples[i] * gain;
}

Sound Sound::operator+(const Sound& layer) const {
    Sound sum = *this;
    sum.MixIn(layer);
    return sum;
}

Sound Sound::After(float seconds) const {
    Sound later;
    later.MixIn(*this, seconds);
    return later;
}

Sound Sound::operator*(const Contour& gain) const {
    Sound scaled = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) scaled.samples[i] *= gain(TimeOf(i));
    return scaled;
}

Sound Sound::Level(float peak) const {
    Sound scaled;
    const float present = Peak();
    // Silence stays silence instead of dividing by zero.
    scaled.MixIn(*this, 0, present > 0 ? peak / present : 0);
    return scaled;
}

Sound Sound::Decaying(float attack) const {
    const std::size_t rise = std::min(CountOf(attack), samples.size());
    // After the rise, the gain falls from 1 to `inaudible` in exactly the samples that are left.
    const double fall = std::pow(double{inaudible}, 1.0 / static_cast<double>(samples.size() - rise));
    Sound shaped = *this;
    for (std::size_t i = 0; i < rise; ++i) shaped.samples[i] *= TimeOf(i) / attack;
    double gain = 1;
    for (std::size_t i = rise; i < samples.size(); ++i, gain *= fall) {
        // Subtracting the floor brings the end down to nearly nothing, so the cut there does not
        // click.
        shaped.samples[i] *= static_cast<float>(gain - inaudible);
    }
    return shaped;
}

Sound Sound::Faded(float in, float out) const {
    Sound shaped = *this;
    const std::size_t count = samples.size();
    for (std::size_t i = 0; i < std::min(CountOf(in), count); ++i) shaped.samples[i] *= SmoothStep(0, in, TimeOf(i));
    // Counted back from the last sample. When the two fades overlap, their gains multiply.
    for (std::size_t i = 0; i < std::min(CountOf(out), count); ++i) {
        shaped.samples[count - 1 - i] *= SmoothStep(0, out, TimeOf(i));
    }
    return shaped;
}

Sound Sound::LowPass(const Contour& corner, float resonance) const {
    return Filtered(Band::Low, corner, resonance);
}

Sound Sound::HighPass(const Contour& corner, float resonance) const {
    return Filtered(Band::High, corner, resonance);
}

Sound Sound::BandPass(const Contour& centre, float resonance) const {
    return Filtered(Band::Middle, centre, resonance);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its frequency sweeps.
Sound Sound::Filtered(Band band, const Contour& frequency, float resonance) const {
    constexpr std::size_t samplesPerTuning = 16;
    constexpr float highestShareOfRate = 0.45f;
    const double damping = 1 / resonance;
    double tuning = 0;
    double scale = 0;
    double middleState = 0;
    double lowState = 0;

    Sound filtered = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % samplesPerTuning == 0) {
            // The tangent is costly, so it is renewed every 16 samples, about 0.36 ms, starting
            // with the first. The cap, 19845 Hz, keeps it away from half the rate, where it would
            // shoot to infinity.
            tuning = std::tan(pi * std::min(frequency(TimeOf(i)) / sampleRate, highestShareOfRate));
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const double high = (samples[i] - (tuning + damping) * middleState - lowState) * scale;
        const double middle = tuning * high + middleState;
        const double low = tuning * middle + lowState;
        middleState = 2 * middle - middleState;
        lowState = 2 * low - lowState;
        // The damping factor holds the band-pass at a gain of 1 at its centre, whatever the
        // resonance.
        filtered.samples[i] = static_cast<float>(band == Band::Low    ? low
                                                 : band == Band::High ? high
                                                                      : middle * damping);
    }
    return filtered;
}

Sound Sound::Driven(float amount) const {
    // Levelling first makes the drive independent of how loud the input is. At 1 the peak is
    // pressed to 0.78; at 6 everything above half the peak is flattened.
    Sound driven = Level(amount);
    for (float& sample : driven.samples) sample = Saturate(sample);
    return driven.Level(Peak());
}

Sound Sound::Reverb(float seconds, float wet) const {
    // In samples; primes, so that the reflections never fall into step.
    constexpr std::array<std::size_t, 8> wallPeriods{1123, 1277, 1429, 1607, 1789, 1973, 2153, 2371};
    constexpr std::array<std::size_t, 3> diffusionPeriods{557, 347, 127};
    constexpr float lowestReflected = 180;

    // The silence makes room for the tail; the delay loops cannot lengthen a sound.
    const Sound dry = *this + Sound(Seconds() + seconds);
    const Sound sent = dry.HighPass(lowestReflected);
    Sound room;
    for (const std::size_t period : wallPeriods) {
        // The eight returns are unalike, so their powers add rather than their peaks, and the root
        // keeps the total near `wet`.
        room.MixIn(Reflected(sent, period, seconds), 0, wet / std::sqrt(float{wallPeriods.size()}));
    }
    for (const std::size_t period : diffusionPeriods) Diffuse(room, period);
    return dry + room;
}

Sound Sound::Echo(float delay, float wet) const {
    Sound sum = *this;
    sum.MixIn(LowPass(1800), delay, wet);
    sum.MixIn(LowPass(900), delay * 2.3f, wet / 2);
    return sum;
}

Sound Sound::Looped(float overlap) const {
    const std::size_t blended = CountOf(overlap);
    // The overlap must not be longer than the sound, or this unsigned difference wraps.
    const std::size_t kept = samples.size() - blended;
    Sound loop = *this;
    for (std::size_t i = 0; i < blended; ++i) {
        const float angle = TimeOf(i) / overlap * pi / 2;
        // The first sample becomes the one that followed the last kept sample, so the repeat runs
        // on unbroken. Sine and cosine keep the power even through the blend. A 4 second sound
        // with an overlap of 0.5 loops at 3.5.
        loop.samples[i] = samples[i] * std::sin(angle) + samples[kept + i] * std::cos(angle);
    }
    loop.samples.resize(kept);
    return loop;
}
