#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

constexpr float windSeconds = 75;  // a bed long enough that no gust is heard again for over a minute
constexpr float windOverlap = 3;
constexpr int windSampleRate = Sound::sampleRate / 2;

/// One rise and fall of the wind.
struct Gust {
    float start = 0;
    float rise = 1;
    float hold = 0;
    float fall = 2;
    float strength = 1;

    float At(float t) const {
        const float held = start + rise + hold;
        if (t < start || t > held + fall) return 0;
        return strength *
               (t < start + rise ? SmoothStep(start, start + rise, t) : 1 - SmoothStep(held, held + fall, t));
    }
};

/// Gusts at no steady pace, each of its own strength and length, over air that never quite stills. Past the end of the
/// bed they run on for the overlap, which the loop blends into its start.
Contour Gusts(float bluster) {
    std::vector<Gust> gusts;
    for (float at = Dice().Range(0.0f, 2.0f); at < windSeconds + windOverlap;) {
        const Gust gust{.start = at,
                        .rise = Dice().Range(0.7f, 2.6f),
                        .hold = Dice().Range(0.0f, 1.8f),
                        .fall = Dice().Range(1.4f, 4.5f),
                        .strength = Lerp(0.25f, 0.45f, bluster) + Dice().Range(0.0f, 0.55f)};
        gusts.push_back(gust);
        // Now and then one gust follows hard on another; otherwise the air rests a while between.
        at += Dice().Chance(0.2f) ? gust.rise + Dice().Range(0.2f, 1.0f)
                                  : gust.rise + gust.hold + gust.fall * Dice().Range(0.5f, 1.2f) +
                                        Dice().Range(0.5f, Lerp(7.0f, 3.5f, bluster));
    }
    const Contour still = Wander(Lerp(0.45f, 0.22f, bluster), Lerp(0.6f, 0.38f, bluster), 0.09f);
    const Contour flutter = Wander(0.85f, 1, 2.3f);
    return [gusts = std::move(gusts), still, flutter](float t) {
        float gusting = 0;
        for (const Gust& gust : gusts) gusting += gust.At(t);
        return still(t) + std::min(gusting, 1.0f) * flutter(t);
    };
}

/// `bluster` runs from 0, a breeze in dry grass, to 1, gusts that whistle round the walls.
Sound Wind(float bluster) {
    constexpr float length = windSeconds + windOverlap;
    const Contour gusts = Gusts(bluster);
    const Contour strongOnly = [gusts](float t) { return SmoothStep(0.55f, 1.2f, gusts(t)); };
    const Sound body = Noise(length).BandPass([gusts](float t) { return 240 + 520 * gusts(t); }, 0.9f).LowPass(1500);
    const Sound grass = Noise(length).BandPass(4200, 0.8f).LowPass(7000) * Wander(0.5f, 1, 9) * gusts;
    const Sound whistle = Noise(length).BandPass([gusts](float t) { return 650 + 600 * gusts(t); }, 22) * strongOnly;
    return (body.Level(1) + grass.Level(0.1f) + whistle.Level(Lerp(0.05f, 0.3f, bluster))) * gusts;
}

Sound Chirp(float seconds, const Contour& pitch) {
    return (Sine(seconds, pitch) + Sine(seconds, pitch * 2) * 0.08f).Faded(seconds / 3, seconds / 2);
}

Sound Lark() {
    Sound song;
    float at = 0;
    for (int phrase = 0; phrase < 3; ++phrase) {
        const float hertz = Dice().Range(2700.0f, 4300.0f);
        const float bend = Dice().Range(0.7f, 1.4f);
        const float length = Dice().Range(0.04f, 0.1f);
        for (int left = Dice().Range(2, 6); left > 0; --left, at += length * 1.5f) {
            song.MixIn(Chirp(length, Glide(hertz, hertz * bend, length)), at, Dice().Range(0.6f, 1.0f));
        }
        at += 0.09f;
    }
    return song.Reverb(0.9f, 0.25f);
}

Sound Dove() {
    const auto coo = [](float seconds) { return Chirp(seconds, Through({{0, 470}, {0.06f, 560}, {seconds, 500}})); };
    return (coo(0.2f) * 0.7f + coo(0.45f).After(0.3f) + coo(0.22f).After(0.95f) * 0.6f).Reverb(0.9f, 0.2f);
}

Sound Hawk() {
    const Contour pitch = Through({{0, 2100}, {0.09f, 2900}, {0.9f, 1950}}) * Wander(0.97f, 1.03f, 220);
    const Sound scream = Sine(0.9f, pitch).Driven(1.5f) + Noise(0.9f).BandPass(pitch, 8).Level(0.6f);
    return scream.Faded(0.05f, 0.7f).Echo(0.33f, 0.3f).Reverb(1.4f, 0.3f);
}

Sound DistantGuns() {
    Sound burst;
    float at = 0;
    for (int left = Dice().Range(4, 9); left > 0; --left) {
        burst.MixIn(Snap(520, 0.14f) + Thump(170, 90, 0.1f) * 0.5f, at);
        at += Dice().Chance(0.25f) ? 0.42f : 0.115f;
    }
    return burst.LowPass(1000).Echo(0.3f, 0.35f).Reverb(1.6f, 0.45f);
}

Sound DistantShell() {
    const Sound roll = Noise(3).LowPass(Glide(520, 110, 2)) * Wander(0.4f, 1, 8);
    return (roll.Decaying(0.03f).Level(1) + Thump(90, 45, 0.9f) * 0.4f).Echo(0.45f, 0.4f).Reverb(1.5f, 0.3f);
}

}  // namespace

std::vector<Recipe> NatureRecipes() {
    return {
        {"wind_calm", [] { return Wind(0); }, windOverlap, windSampleRate},
        {"wind_gusty", [] { return Wind(1); }, windOverlap, windSampleRate},
        {"lark_1", Lark},
        {"lark_2", Lark},
        {"dove", Dove},
        {"hawk", Hawk},
        {"distant_guns_1", DistantGuns},
        {"distant_guns_2", DistantGuns},
        {"distant_shell", DistantShell},
    };
}
