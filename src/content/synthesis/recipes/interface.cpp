/*
 * Mixes the short clips for buttons, coins, rewards, warnings and the end of a round. Each recipe
 * layers a few instruments by adding them, sets their balance with factors, shifts them in time
 * with `After`, and mostly ends with a reverb over the whole. `Coin`, `Sparkle`, `Beep` and
 * `Static` take parameters and serve as ingredients for the other functions, which take none
 * because `Recipe::make` is a plain function pointer. The table at the end pairs those with their
 * names.
 */
#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"
#include "content/synthesis/score.h"

// Whatever has a pitch is built on D and A, the notes that both menu tunes share, so that it sits in the music.
namespace {

// The upper partials are not whole multiples of the note, and that makes it ring like metal
// instead of singing like a string.
Sound Coin(std::string_view note) {
    return Ring(Pitch(note), 0.35f, {{1, 1}, {2.01f, 0.3f, 0.6f}, {2.76f, 0.4f, 0.5f}, {4.1f, 0.2f, 0.3f}}) +
           Snap(6000, 0.008f) * 0.3f;
}

// The notes all belong to one D major chord, so chimes that chance to overlap still agree. The
// lambda borrows `notes` by reference, which holds because `Scatter` finishes its work before this
// returns.
Sound Sparkle(float seconds) {
    constexpr std::string_view notes[] = {"D7", "F#7", "A7", "D8"};
    return Scatter(seconds, 18, [&] { return Chime(Pitch(Dice().Pick(notes)), 0); }).Level(1);
}

// The pop slides up to its note here and down in `Close`, so the two are told apart by direction.
Sound Click() {
    const Sound pop = Sine(0.09f, Glide(420, Pitch("A5"), 0.025f)).Decaying(0.002f);
    return (pop + Wood(Pitch("D6"), 0.06f) * 0.6f + Thump(260, 150, 0.07f) * 0.4f).Reverb(0.15f, 0.06f);
}

Sound Close() {
    const Sound pop = Sine(0.12f, Glide(700, Pitch("D4"), 0.05f)).Decaying(0.002f);
    return (pop + Wood(Pitch("A4"), 0.09f).After(0.05f) * 0.6f + Whoosh(2400, 700, 0.12f) * 0.15f).Reverb(0.15f, 0.06f);
}

Sound Error() {
    // Two saws 6% apart beat against each other, which makes the roughness: at A3, 220 and about
    // 233 Hz beat some 13 times a second.
    const auto buzz = [](float hertz, float seconds) {
        const Sound rough = Saw(seconds, hertz) + Saw(seconds, hertz * 1.06f) * 0.6f;
        return rough.LowPass(Glide(1600, 600, seconds), 1.5f).Faded(0.004f, seconds / 2).Level(1) +
               Wood(hertz * 2, 0.07f) * 0.5f;
    };
    // The second, lower buzz starts at 0.12 s, after the first has ended at 0.09 s, so they are
    // heard as two.
    return (buzz(Pitch("A3"), 0.09f) + buzz(Pitch("F3"), 0.17f).After(0.12f)).Reverb(0.2f, 0.06f);
}

Sound Buy() {
    const Sound drawer = Wood(330, 0.1f) * 0.7f + Steel(1500, 0.08f).After(0.03f) * 0.4f;
    const Sound coins = Scatter(0.25f, 9, [] { return Glass(Dice().Range(3000.0f, 5200.0f), 0.12f); });
    const Sound bell = Coin("A6").After(0.06f) * 0.7f + Chime(Pitch("D7"), 0.8f).After(0.14f);
    return (drawer + coins.Level(0.35f).After(0.05f) + bell).Reverb(0.5f, 0.12f);
}

Sound Unlock() {
    const Sound lock = Steel(900, 0.08f) * 0.7f + Steel(620, 0.14f).After(0.08f);
    const Score score(0.075f);
    // Santur, horn and drum share one step, so D6, the horn's chord and the stroke all fall after
    // three steps, at 0.225 s. The sparkle's 0.22 s is set by hand to meet them and has to follow
    // any change of the step.
    const Sound fanfare = score.Notes(Santur, "D5 F#5 A5 D6 - - - - - -").Level(0.9f) +
                          score.Notes(Horn, ". . . D4+A4+F#5 - - - - - - -").Level(0.7f) +
                          score.Drum("...T").Level(0.7f) + Sparkle(0.8f).After(0.22f) * 0.25f;
    return (lock + fanfare.After(0.18f)).Reverb(1.1f, 0.2f);
}

Sound Upgrade() {
    const Sound rise = Score(0.06f).Notes(Chime, "D5 A5 D6 F#6 A6+D6 - - -").Level(1);
    const Sound anvil = Steel(Pitch("D6"), 0.3f) * 0.35f + Thump(220, 90, 0.2f) * 0.6f;
    // The anvil strikes with the top chord, the fifth note: four steps of 0.06 s are 0.24 s.
    return (Whoosh(500, 5000, 0.28f) * 0.25f + rise + (anvil + Sparkle(0.4f) * 0.2f).After(0.24f)).Reverb(0.8f, 0.18f);
}

Sound StartGame() {
    const Score score(0.11f);
    const Sound call = score.Notes(Horn, "A3+D4 A3+D4 D4+A4+D5 - - - -").Level(1) + score.Drum("tBT").Level(0.9f);
    return (call + Whoosh(400, 3000, 0.3f) * 0.2f).Driven(1.2f).Reverb(0.9f, 0.2f);
}

Sound SliderTick() {
    return Wood(Pitch("A5"), 0.06f);
}

Sound ScoreTick() {
    return Ring(Pitch("A6"), 0.05f, {{1, 1}, {2, 0.25f, 0.5f}}) + Wood(Pitch("D6"), 0.03f) * 0.5f;
}

Sound CoinAdd() {
    return Coin("A6") * 0.6f + Coin("D7").After(0.035f);
}

// The pair falls from D6 to A5, where `CoinAdd` rises from A6 to D7, so the direction tells loss
// from gain.
Sound CoinRemove() {
    return Coin("D6") * 0.7f + Coin("A5").After(0.035f) + Wood(400, 0.05f) * 0.3f;
}

Sound MultiplierUp() {
    const Score score(0.065f);
    return (score.Notes(Santur, "D5 F#5 A5 D6").Level(1) + score.Notes(Horn, ". . . A4+D5 - - -").Level(0.5f) +
            score.Drum("...T").Level(0.5f))
        .Reverb(0.7f, 0.15f);
}

// Pitch and filter sink together, so the tone grows duller as it drops.
Sound MultiplierDown() {
    const Sound sag = Saw(0.3f, Glide(Pitch("A3"), Pitch("D3"), 0.25f)).LowPass(Glide(1300, 300, 0.3f), 2.5f);
    return sag.Faded(0.01f, 0.2f).Level(1) + Wood(240, 0.1f) * 0.4f;
}

Sound RingNext() {
    return (Whoosh(1200, 7000, 0.25f) * 0.5f + Sparkle(0.45f).After(0.16f)).Reverb(0.6f, 0.2f);
}

Sound RingReset() {
    // The lambda ignores the length that the score offers: each knock lasts 0.08 s and so overlaps
    // the next, which starts 0.055 s after it.
    return Score(0.055f).Notes([](float hertz, float) { return Wood(hertz, 0.08f); }, "D6 A5 F5 D5 A4");
}

Sound MagazineWon() {
    const Sound cartridges = Scatter(0.18f, 7, [] { return Steel(Dice().Range(2200.0f, 3400.0f), 0.07f); });
    return (cartridges.Level(0.5f) + Score(0.09f).Notes(Chime, "A5 D6+A6 -").Level(1)).Reverb(0.6f, 0.15f);
}

Sound MagazineCounted() {
    return Steel(1100, 0.07f) * 0.7f + Thump(260, 140, 0.08f) * 0.6f + Chime(Pitch("D6"), 0).After(0.02f) * 0.6f;
}

Sound TimeAdded() {
    return (Wood(1800, 0.03f) * 0.4f + Score(0.07f).Notes(Chime, "D6 A6").Level(1)).Reverb(0.4f, 0.12f);
}

Sound Beep(std::string_view note, float seconds) {
    // The drive flattens the sine's peaks and so adds overtones. The fades keep the cut ends from
    // clicking; together they take 0.024 s, which a beep must outlast.
    return Sine(seconds, Pitch(note)).Driven(2).Faded(0.004f, 0.02f);
}

Sound Static(float seconds) {
    return (Noise(seconds).BandPass(2000, 1.2f) * Wander(0.3f, 1, 80)).Faded(0.003f, seconds / 2).Level(1);
}

Sound MissileAim() {
    // Delays add up when nested: the beep waits 0.07 s within the radio and 0.02 s with it, so it
    // sounds at 0.09 s.
    const Sound radio = Static(0.12f) * 0.5f + Beep("D6", 0.06f).After(0.07f) * 0.5f;
    return (Steel(800, 0.06f) + radio.After(0.02f)).Reverb(0.25f, 0.1f);
}

Sound MissileConfirm() {
    // Starts 0.08 s apart leave 0.03 s of silence after each short beep. The last one ends at 0.29
    // s, just as the static below comes in at 0.28 s.
    const Sound beeps = Beep("A6", 0.05f) + Beep("A6", 0.05f).After(0.08f) + Beep("D7", 0.13f).After(0.16f);
    return (Thump(240, 110, 0.1f) + beeps * 0.45f + Static(0.1f).After(0.28f) * 0.3f).Reverb(0.3f, 0.1f);
}

Sound RoundEnd() {
    const Score score(0.2f);
    // The horn's final D4, the change in the strings and the last drum stroke share the seventh
    // step, at 1.2 s. Moving one means moving all three.
    const Sound lament = score.Notes(Horn, "A4 - G4 F4 Ep4 - D4 - - - - -").Level(0.8f) +
                         score.Notes(Strings, "D3+A3 - - - - - D2+D3+A3 - - - - -").Level(0.5f) +
                         score.Drum("T..trrT").Level(1);
    return lament.Reverb(1.6f, 0.25f);
}

Sound Report() {
    const Sound stamp = Tom() + Wood(300, 0.12f) * 0.5f + Score(0.04f).Notes(Santur, "D4 A4 D5").Level(0.7f);
    // The whoosh leads and the stamp lands at 0.09 s, before the whoosh is over.
    return (Whoosh(500, 2200, 0.12f) * 0.3f + stamp.After(0.09f)).Reverb(0.9f, 0.2f);
}

}  // namespace

// The name becomes the clip's file name, so it must differ from those in the other lists too. The
// fields left out keep their defaults: these clips play once, at the full sample rate.
std::vector<Recipe> InterfaceRecipes() {
    return {
        {"click", Click},
        {"close", Close},
        {"error", Error},
        {"buy", Buy},
        {"unlock", Unlock},
        {"upgrade", Upgrade},
        {"start_game", StartGame},
        {"slider_tick", SliderTick},
        {"score_tick", ScoreTick},
        {"coin_add", CoinAdd},
        {"coin_remove", CoinRemove},
        {"multiplier_up", MultiplierUp},
        {"multiplier_down", MultiplierDown},
        {"ring_next", RingNext},
        {"ring_reset", RingReset},
        {"magazine_won", MagazineWon},
        {"magazine_counted", MagazineCounted},
        {"time_added", TimeAdded},
        {"missile_aim", MissileAim},
        {"missile_confirm", MissileConfirm},
        {"round_end", RoundEnd},
        {"report", Report},
    };
}
