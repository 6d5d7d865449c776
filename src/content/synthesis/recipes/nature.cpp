#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

constexpr float windSeconds = 16;
constexpr float windOverlap = 2;

/// `bluster` runs from 0, a breeze in dry grass, to 1, gusts that whistle round the walls.
Sound Wind(float bluster) {
    const Contour gusts = Wander(Lerp(0.55f, 0.3f, bluster), 1, Lerp(0.45f, 0.7f, bluster));
    const Sound body = Noise(windSeconds).BandPass(gusts * 620, 0.9f).LowPass(1500).Level(1);
    const Sound grass = Noise(windSeconds).BandPass(4200, 0.8f) * Wander(0.5f, 1, 9) * gusts;
    const Sound whistle = Noise(windSeconds).BandPass(gusts * 1150, 22) * gusts;
    return (body + grass.Level(0.13f) + whistle.Level(Lerp(0.1f, 0.5f, bluster))) * gusts;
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
        {"wind_calm", [] { return Wind(0); }, windOverlap},
        {"wind_gusty", [] { return Wind(1); }, windOverlap},
        {"lark_1", Lark},
        {"lark_2", Lark},
        {"dove", Dove},
        {"hawk", Hawk},
        {"distant_guns_1", DistantGuns},
        {"distant_guns_2", DistantGuns},
        {"distant_shell", DistantShell},
    };
}
