/*
 * Synthesizes struck things, plucked, blown and bowed notes, drum strokes and a voice from sines,
 * saws and noise. Ring and Snap supply the body and the contact of most struck sounds, and Pluck
 * supplies the string for Santur, Tar and Bass. Parts are usually brought to a peak of 1 before
 * they are mixed, so the factors beside them are true proportions, and the sum is levelled again
 * at the end. Several instruments draw from the shared Dice, so what they return depends on its
 * state and on the order of calls.
 */
#include "content/synthesis/instruments.h"

Sound Ring(float hertz, float seconds, std::initializer_list<Partial> partials) {
    constexpr float highestHeard = 16000;
    Sound sound;
    for (const Partial& partial : partials) {
        // Partials above the limit are left out: a Glass at 8200 hertz keeps its second, at 12956,
        // and drops its third, at 19024.
        if (hertz * partial.ratio > highestHeard) continue;
        sound.MixIn(Sine(seconds * partial.lasting, hertz * partial.ratio).Decaying(0.0006f), 0, partial.level);
    }
    return sound.Level(1);
}

Sound Snap(float hertz, float seconds) {
    return Noise(seconds).BandPass(hertz, 1).Decaying(0.0003f).Level(1);
}

Sound Thump(float fromHertz, float toHertz, float seconds) {
    // The pitch drops during the first third and then holds: a Thump of 0.42 seconds reaches its
    // low tone after 0.14.
    return Sine(seconds, Glide(fromHertz, toHertz, seconds / 3)).Decaying(0.002f).Driven(2).Level(1);
}

Sound Wood(float hertz, float seconds) {
    // A partial with two numbers keeps the default lasting of 1, so here the fundamental rings
    // longest and the highest partial for 0.3 of that time.
    const Sound body = Ring(hertz, seconds, {{1, 1}, {2.57f, 0.35f, 0.5f}, {4.2f, 0.15f, 0.3f}});
    return (body + Snap(hertz * 4, 0.012f) * 0.35f).Level(1);
}

Sound Steel(float hertz, float seconds) {
    const Sound body = Ring(
        hertz, seconds, {{1, 1}, {1.47f, 0.8f, 0.8f}, {2.09f, 0.7f, 0.7f}, {2.76f, 0.5f, 0.5f}, {3.9f, 0.4f, 0.4f}});
    return (body + Snap(hertz * 2, 0.025f)).Level(1);
}

Sound Glass(float hertz, float seconds) {
    return Ring(hertz, seconds, {{1, 1}, {1.58f, 0.5f, 0.8f}, {2.32f, 0.45f, 0.6f}, {3.1f, 0.2f, 0.4f}});
}

Sound Whoosh(float fromHertz, float toHertz, float seconds) {
    return Noise(seconds).BandPass(Glide(fromHertz, toHertz, seconds)).Faded(seconds * 0.6f, seconds * 0.4f).Level(1);
}

Sound Rumble(float corner, float seconds) {
    // The corner sinks to a quarter while the gain wanders 11 times a second, which makes the
    // noise roll.
    const Sound roll = Noise(seconds).LowPass(Glide(corner, corner / 4, seconds)) * Wander(0.45f, 1, 11);
    return roll.Decaying(0.03f).Level(1);
}

Sound Debris(float seconds, int count) {
    // Passed as a function and not as a finished sound, so a new pitch is drawn whenever Scatter
    // calls it.
    return Scatter(seconds, count, [] { return Snap(Dice().Range(700.0f, 3800.0f), 0.03f); }).Level(1);
}

Sound Slap(float hertz, float seconds) {
    // The band starts 30% high and settles halfway through: for 1000 hertz, from 1300 down to
    // 1000.
    return Noise(seconds).BandPass(Glide(hertz * 1.3f, hertz, seconds / 2), 1.6f).Decaying(0.0004f).Level(1);
}

Sound Carrying(const Sound& hit) {
    constexpr float speakerTop = 5000;  // hertz
    return hit.LowPass(speakerTop).HighPass(300);
}

// A burst of noise that circles in a delay one period long, and loses its highs at every turn.
Sound Pluck(float hertz, float seconds, float brightness) {
    constexpr float pickPlace = 0.22f;  // along the string
    const float period = Sound::sampleRate / hertz;
    const float blur = Lerp(0.5f, 0.2f, brightness);  // share of the sample before; it delays by as much
    // The delays in the loop must add up to one period: whole samples, the blur, and a fraction
    // between 0.5 and 1.5 left for the tuning filter. With a period of 100.3 and a blur of 0.2,
    // whole is 99 and fraction 1.1. The period must be well over a sample or two, or there is no
    // earlier turn to read.
    const auto whole = static_cast<std::size_t>(period - blur - 0.5f);
    const float fraction = period - blur - static_cast<float>(whole);
    // The coefficient of a first-order all-pass filter that delays low frequencies by about
    // `fraction` samples without changing their level. That range of fractions keeps it between
    // -0.2 and 0.34, so the filter stays stable.
    const float fineTuning = (1 - fraction) / (1 + fraction);
    // Loss per turn, chosen so that hertz * seconds turns leave a thousandth, or -60 dB. At 100
    // hertz for 2 seconds, that is 200 turns at about 0.966 each.
    const float sustain = std::pow(0.001f, 1 / (hertz * seconds));

    // A bent string has a strong fundamental; the noise is only the scrape of the pick.
    const Sound bend = Saw(1 / hertz, hertz) + Noise(1 / hertz) * (0.6f * brightness);
    const Sound pick = (bend + Sound(0.02f)).LowPass(Lerp(900.0f, 7000.0f, brightness));
    Sound string = Sound(seconds) + pick;
    // A weaker, inverted copy a fraction of a period later thins out some harmonics, as plucking a
    // string away from its middle does.
    string.MixIn(pick, pickPlace / hertz, -0.45f);

    float lastBlurred = 0;
    float tuned = 0;
    for (std::size_t i = whole; i < string.samples.size(); ++i) {
        // The first pass has no sample before the one it reads, and the unsigned index would wrap
        // round without this check.
        const float blurred = Lerp(string.samples[i - whole], i > whole ? string.samples[i - whole - 1] : 0, blur);
        // On the right, `tuned` is still the previous output and `lastBlurred` the previous input,
        // so both must be updated in this order.
        tuned = fineTuning * (blurred - tuned) + lastBlurred;
        lastBlurred = blurred;
        // Written back in place, because later passes read these samples again one period on.
        string.samples[i] += tuned * sustain;
    }
    return string.HighPass(hertz / 2).Faded(0.0005f, seconds / 4).Level(1);
}

Sound Santur(float hertz, float seconds) {
    // The strings of a course are never quite in tune, and nothing damps them.
    Sound course = Snap(2500, 0.015f) * 0.25f;
    // At 440 hertz the outer strings sound at about 439.3 and 440.8, so the course beats slowly.
    for (const float detune : {0.9984f, 1.0f, 1.0019f}) course.MixIn(Pluck(hertz * detune, seconds + 1.3f, 0.7f));
    return course.Driven(1.6f).Level(1);
}

Sound Tar(float hertz, float seconds) {
    // The second string is slightly sharp, brighter and 4 milliseconds late, so the two are heard
    // as a pair.
    const Sound course = Pluck(hertz, seconds + 0.5f, 0.6f) + Pluck(hertz * 1.002f, seconds + 0.5f, 0.9f).After(0.004f);
    return (course + course.BandPass(900, 3) * 0.6f).Driven(1.8f).Level(1);
}

Sound Bass(float hertz, float seconds) {
    const float ringing = seconds + 0.9f;
    const Sound string = Pluck(hertz, ringing, 0.1f) + Sine(ringing, hertz).Decaying(0.004f) * 0.5f;
    // The string is made 0.9 seconds longer than the note, but this gain closes within 0.08
    // seconds of the note's end. It relies on the curve holding its first value before `seconds`
    // and its last one after.
    return (string.Driven(1.3f).LowPass(Glide(1100, 260, 0.3f)) * Through({{seconds, 1}, {seconds + 0.08f, 0}}))
        .Level(1);
}

Sound Ney(float hertz, float seconds) {
    const float length = seconds + 0.07f;
    const Contour pitch = [hertz](float t) {
        // The note starts 2% flat and rises into tune; after 0.035 seconds it is still about 0.7%
        // flat. Vibrato comes in only from 0.15 seconds, so very short notes have none.
        const float scoop = -0.02f * std::exp(-t / 0.035f);
        const float vibrato = 0.008f * SmoothStep(0.15f, 0.55f, t) * std::sin(2 * pi * 5.3f * t);
        return hertz * (1 + scoop + vibrato);
    };
    const Sound tone = Sine(length, pitch) + Sine(length, pitch * 2) * 0.3f + Sine(length, pitch * 3) * 0.16f;
    const Sound breath = Noise(length).BandPass(hertz * 2, 9).Level(0.22f) + Noise(length).BandPass(2600).Level(0.07f);
    return ((tone + breath) * Wander(0.85f, 1, 4)).Faded(0.05f, 0.1f).Level(1);
}

Sound Horn(float hertz, float seconds) {
    const float length = seconds + 0.1f;
    const Contour pitch = Glide(hertz * 0.97f, hertz, 0.04f) * Wobble(0.003f, 5.5f);
    // The filter opens on the attack and closes slowly: for 200 hertz its corner goes from 300 to
    // 1400, then down to 600 at the end.
    const Contour opening = Through({{0, hertz * 1.5f}, {0.05f, hertz * 7}, {length, hertz * 3}});
    return (Saw(length, pitch) + Saw(length, pitch * 1.005f) * 0.6f).LowPass(opening, 1).Faded(0.02f, 0.12f).Level(1);
}

Sound Strings(float hertz, float seconds) {
    const float length = seconds + 0.4f;
    const Sound section = Saw(length, hertz) + Saw(length, hertz * 1.004f) * 0.6f + Saw(length, hertz * 0.9965f) * 0.6f;
    return section.LowPass(hertz * 4).Faded(0.4f, 0.5f).Level(1);
}

Sound Chime(float hertz, float seconds) {
    return Ring(hertz, seconds + 0.3f, {{1, 1}, {2, 0.3f, 0.6f}, {3.01f, 0.18f, 0.35f}, {5.4f, 0.08f, 0.15f}});
}

Sound Tom() {
    // The fundamental is drawn anew for each stroke, so repeated strokes differ a little.
    const Sound skin = Ring(Dice().Range(144.0f, 150.0f), 0.3f, {{1, 1}, {1.59f, 0.7f, 0.7f}, {2.3f, 0.5f, 0.5f}});
    return (Thump(130, 73.4f, 0.42f) + skin * 0.5f + Snap(700, 0.04f) * 0.3f).Level(1);
}

Sound Bak() {
    const Sound skin = Ring(Dice().Range(420.0f, 450.0f), 0.12f, {{1, 1}, {1.59f, 0.8f}, {2.14f, 0.7f}, {2.9f, 0.5f}});
    return (skin * 0.7f + Snap(2600, 0.07f)).Level(1);
}

Sound Jingle() {
    const auto ring = [] { return Glass(Dice().Range(4800.0f, 8200.0f), 0.07f); };
    return (Scatter(0.05f, 10, ring).Level(1) + Noise(0.13f).BandPass(7500).Decaying(0.006f).Level(0.6f)).Level(1);
}

Sound Voice(float seconds, const Contour& pitch, const Contour& firstFormant, const Contour& secondFormant) {
    // Fast random changes of pitch and gain roughen the voice, and the noise adds breath.
    const Sound cords = Saw(seconds, pitch * Wander(0.97f, 1.03f, 70)) * Wander(0.6f, 1, 90) + Noise(seconds) * 0.3f;
    // The filters run side by side on the same source: two formants that can move, a fixed band at
    // 2550 hertz, and some of the lows for body.
    const Sound mouth = cords.BandPass(firstFormant, 5) + cords.BandPass(secondFormant, 7) * 0.8f +
                        cords.BandPass(2550, 9) * 0.4f + cords.LowPass(300) * 0.2f;
    return mouth.Driven(2).Faded(0.02f, seconds * 0.6f).Level(1);
}
