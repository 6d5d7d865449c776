#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

// The referee

/// A pea whistle blown hard: a bright tone near 3 kHz that the pea inside trills some thirty times a second, over the
/// breath that drives it. The opening is at full strength, since a short whistle is this one cut off.
Sound Whistle() {
    constexpr float seconds = 0.5f;
    const Contour pitch = Through({{0, 2850}, {0.04f, 3150}, {seconds, 3080}}) * Wobble(0.035f, 29);
    const Sound tone = Sine(seconds, pitch) + Sine(seconds, pitch * 2) * 0.18f + Sine(seconds, pitch * 3) * 0.05f;
    const Sound breath = Noise(seconds).BandPass(pitch, 3) * 0.35f + Noise(seconds).HighPass(5000).Level(0.04f);
    const Sound trilled = (tone.Level(1) + breath) * Wobble(0.5f, 29) * Wander(0.85f, 1, 6);
    return trilled.Faded(0.012f, 0.06f).Reverb(0.3f, 0.1f);
}

// The crowd

/// A fan's open-mouthed shout, somewhere in the crowd.
Sound Shout(float seconds, float rise) {
    const float hertz = Dice().Range(170.0f, 380.0f);
    constexpr Vec2 vowels[] = {{750, 1200}, {600, 1700}, {500, 900}, {680, 1500}};
    const Vec2 vowel = vowels[Dice().Index(std::size(vowels))];
    const Contour pitch = Glide(hertz, hertz * rise, seconds * 0.3f);
    return Voice(seconds, pitch, vowel.x * Dice().Range(0.9f, 1.1f), vowel.y * Dice().Range(0.9f, 1.1f));
}

/// The many voices as one: air in the band where voices are, moving as they do.
Sound Babble(float seconds, float brightness) {
    const Sound low = Noise(seconds).BandPass(Wander(420, 650, 3), 1.2f) * Wander(0.6f, 1, 5);
    const Sound mid = Noise(seconds).BandPass(Wander(1100, 1600, 4), 1.6f) * Wander(0.5f, 1, 7);
    const Sound high = Noise(seconds).BandPass(2600, 1.4f) * Wander(0.4f, 1, 9);
    return (low.Level(1) + mid.Level(0.7f) + high.Level(0.3f * brightness)).LowPass(6000);
}

/// A stadium on its feet at a goal: a roar that surges in a few tenths of a second, holds, and dies away among claps.
Sound Cheer() {
    constexpr float seconds = 2.8f;
    const Contour swell = Through({{0, 0.05f}, {0.35f, 1}, {1.2f, 0.92f}, {2.0f, 0.55f}, {seconds, 0}});
    Sound voices;
    for (int i = 0; i < 36; ++i) {
        const float length = Dice().Range(1.1f, 2.2f);
        voices.MixIn(Shout(length, Dice().Range(1.05f, 1.35f)), Dice().Range(0.0f, 0.45f), Dice().Range(0.25f, 0.6f));
    }
    const Sound roar = (Babble(seconds, 1).Level(1) + voices.Level(0.8f)) * swell;
    const Sound claps =
        Scatter(1.8f, 90, [] { return Noise(0.02f).BandPass(Dice().Range(1300.0f, 2600.0f), 1.4f).Decaying(); });
    return (roar.Level(1) + claps.Faded(0.5f, 0.8f).Level(0.18f).After(0.9f)).Reverb(1.2f, 0.25f).Faded(0.03f, 0.6f);
}

// The crowd's murmur under the match: long enough that nothing in it comes round for half a minute.
constexpr float murmurSeconds = 36;
constexpr float murmurOverlap = 3;
constexpr int murmurSampleRate = Sound::sampleRate / 2;

/// Thousands talking, a few voices rising out of it now and then, and a ripple of clapping.
Sound CrowdMurmur() {
    constexpr float length = murmurSeconds + murmurOverlap;
    const Sound bed = Babble(length, 0.5f) * Wander(0.7f, 1, 0.15f);
    Sound calls(length);
    for (int i = 0; i < 70; ++i) {
        const Sound one = Shout(Dice().Range(0.25f, 0.7f), Dice().Range(0.85f, 1.2f)).LowPass(2500);
        calls.MixIn(one, Dice().Range(0.0f, length - one.Seconds()), Dice().Range(0.08f, 0.25f));
    }
    Sound clapping(length);
    for (int i = 0; i < 4; ++i) {
        const float stretch = Dice().Range(2.0f, 3.5f);
        const Sound ripple = Scatter(stretch, static_cast<int>(stretch * 45), [] {
                                 return Noise(0.018f).BandPass(Dice().Range(1200.0f, 2400.0f), 1.4f).Decaying();
                             }).Faded(stretch * 0.4f, stretch * 0.5f);
        clapping.MixIn(ripple, (i + Dice().Range(0.1f, 0.7f)) * murmurSeconds / 4, 0.12f);
    }
    return (bed.Level(1) + calls.Level(0.45f) + clapping).Reverb(1.4f, 0.3f);
}

// The ball

/// A boot into leather: the blow, the ball's hollow knock, and the slap of its skin where a phone can carry it.
Sound Kick(float hertz, float weight) {
    const Sound blow = Thump(hertz, hertz * 0.4f, 0.14f) * weight;
    const Sound hollow = Ring(hertz * 3.1f, 0.09f, {{1, 1}, {1.9f, 0.35f, 0.6f}, {3.2f, 0.12f, 0.4f}});
    const Sound slap = Noise(0.05f).BandPass(Glide(1900, 900, 0.03f), 1.3f).Decaying(0.0004f);
    return (blow + hollow * 0.45f + slap.Level(0.8f)).Driven(2).LowPass(7000).Reverb(0.35f, 0.06f);
}

/// The ball landing on grass: a soft thump, the hollow of the ball in the middle where a phone carries it, and the
/// brush of the blades.
Sound TurfBounce(float hertz, float seconds) {
    const Sound thump = Thump(hertz, hertz * 0.45f, seconds);
    const Sound hollow = Thump(hertz * 3.4f, hertz * 2.2f, seconds * 0.7f);
    const Sound body = Noise(seconds).BandPass(Glide(750, 380, seconds / 2), 1).Decaying(0.002f);
    const Sound blades = Noise(0.06f).BandPass(3000, 1).Decaying(0.002f);
    return (thump * 0.7f + hollow * 0.6f + body.Level(0.7f) + blades.Level(0.15f)).LowPass(3500);
}

/// The ball on the frame: the knock of the hit and a hollow steel tube ringing on after it.
Sound PostHit(float hertz, float seconds) {
    const Sound tube = Ring(hertz, seconds, {{1, 1}, {2.74f, 0.7f, 0.7f}, {5.38f, 0.35f, 0.45f}, {8.9f, 0.15f, 0.3f}});
    const Sound clang = Steel(hertz * 1.9f, 0.12f);
    return (tube + clang * 0.45f + Kick(180, 0.6f) * 0.6f).Reverb(0.9f, 0.15f);
}

/// The ball into the net: a swish of cord and the rustle of the mesh settling.
Sound NetHit(float seconds, float hertz) {
    const Sound swish =
        Noise(seconds).BandPass(Glide(hertz * 1.5f, hertz, seconds * 0.6f), 0.9f).Faded(0.02f, seconds * 0.7f);
    const Sound rustle =
        Scatter(seconds, 26, [] { return Noise(0.012f).BandPass(Dice().Range(2500.0f, 5000.0f), 2).Decaying(); });
    const Sound thud = Thump(120, 60, 0.12f) * 0.35f;
    return (swish.Level(1) + rustle.Level(0.35f) + thud).LowPass(7000);
}

}  // namespace

std::vector<Recipe> FootballRecipes() {
    return {
        {"football_whistle", Whistle},
        {"football_cheer", Cheer},
        {"football_crowd_ambience", CrowdMurmur, murmurOverlap, murmurSampleRate},
        {"football_kick_1", [] { return Kick(150, 1); }},
        {"football_kick_2", [] { return Kick(130, 1.2f); }},
        {"football_kick_3", [] { return Kick(175, 0.8f); }},
        {"football_turf_1", [] { return TurfBounce(110, 0.12f); }},
        {"football_turf_2", [] { return TurfBounce(95, 0.15f); }},
        {"football_turf_3", [] { return TurfBounce(125, 0.1f); }},
        {"football_post_1", [] { return PostHit(610, 1.3f); }},
        {"football_post_2", [] { return PostHit(540, 1.5f); }},
        {"football_net_1", [] { return NetHit(0.45f, 1600); }},
        {"football_net_2", [] { return NetHit(0.55f, 1300); }},
    };
}
