/*
 * Renders the two menu tunes from scores written as text. In a melody or bass line each word
 * between spaces takes one step, and in a drum line each character does; bars are set apart by
 * "|". Each tune renders its parts with one `Score`, adds them into sections at chosen gains, and
 * hands these in playing order to an `Arrangement`, which places them on a grid of bars and puts
 * the finished music in a hall. Parts that sound together must fill the same number of bars, by
 * their own length or by the repeat count.
 */
#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"
#include "content/synthesis/score.h"

namespace {

/// Sections played one after another, each ringing on into the next.
class Arrangement {
public:
    explicit Arrangement(float barSeconds) : barSeconds(barSeconds) {}

    // `bars`, not the length of `section`, decides where the next one starts, so it has to match
    // the written parts. A section's last notes may ring past that point and are mixed with what
    // follows. In the dance a bar lasts 1.14 s, so the four opening bars put the theme at 4.56 s.
    void Add(int bars, const Sound& section) {
        music.MixIn(section, static_cast<float>(barsSoFar) * barSeconds);
        barsSoFar += bars;
    }

    // One reverb covers the whole tune, so its tail carries across the joins between sections.
    // Call it after the last `Add`.
    Sound InHall() const { return music.Reverb(1.7f, 0.16f).Driven(1.3f); }

private:
    float barSeconds;
    // Counting whole bars and multiplying keeps rounding errors from piling up from section to
    // section.
    int barsSoFar = 0;
    Sound music;
};

/// A quick dance in six-eight, in Chahargah on D: D, E koron, F sharp, G, A, B koron, C sharp.
Sound RidersDance() {
    // Six steps make a bar, felt as two beats of 0.57 s, about 105 a minute. The 46 bars last some
    // 52 s before the final ring.
    constexpr float step = 0.19f;
    // A slash splits a single step between its notes: "Ep5/F#5" counts as one of the six in its
    // bar.
    constexpr std::string_view theme =
        "Bp4 - D5 D5 - D5 | Ep5 D5 C#5 D5~ - - | Bp4 - D5 D5 Ep5 F#5 | G5 F#5 Ep5 D5~ - - | "
        "G5 - G5 F#5 G5 A5 | G5 F#5 Ep5 F#5 - D5 | Ep5/F#5 Ep5 D5 C#5 Bp4 C#5 | D5~ - - D5 . .";
    // The theme thinned to its main notes, each on the step where the theme has it too, so that
    // the ney can double the santur.
    constexpr std::string_view themeOutline =
        "Bp4 - D5 - - - | Ep5 - C#5 D5 - . | Bp4 - D5 - - F#5 | G5 - Ep5 D5 - . | "
        "G5 - - - - A5 | G5 - Ep5 F#5 - - | Ep5 - D5 C#5 - - | D5 - - - - .";
    constexpr std::string_view climb =
        "A5 - A5 A5 G5 A5 | Bp5 A5 G5 A5~ - - | G5 - G5 G5 F#5 G5 | A5 G5 F#5 G5~ - - | "
        "F#5 G5 A5 G5 F#5 Ep5 | Ep5 F#5 G5 F#5 Ep5 D5 | D5/Ep5 F#5 Ep5 D5 C#5 Bp4 | A4~ - - A4 . .";
    constexpr std::string_view song =
        "D5 - - - C#5 D5 | Ep5 - - D5 - - | F#5 - - G5 F#5 Ep5 | D5 - - - - . | "
        "A4 - Bp4 C#5 - D5 | Ep5 - F#5 Ep5 - D5 | C#5 - D5 C#5 Bp4 - | A4 - - - - .";
    constexpr std::string_view themeBass =
        "D2 - D2 A2 - . | D2 - D2 A2 - D3 | D2 - D2 A2 - . | G2 - G2 D2 - . | "
        "G2 - G2 D3 - . | D2 - D2 A2 - . | A2 - A2 A1 - A2 | D2 - A2 D2 - .";
    constexpr std::string_view climbBass =
        "D2 - D2 A2 - . | D2 - D2 A2 - D3 | G2 - G2 D3 - . | G2 - G2 D3 - G2 | "
        "D2 - D2 A2 - . | G2 - G2 D2 - . | D2 - D2 G2 - . | A2 - A2 A1 - .";
    constexpr std::string_view songBass =
        "D2 - - - - - | A2 - - D2 - - | D2 - - - - - | D2 - - A2 - - | "
        "A1 - - - - - | A2 - - D2 - - | A2 - - G2 - - | A2 - A2 A1 - A1";
    // One bar, played eight times to fill a section; `gallop` has four bars and is played twice.
    constexpr std::string_view strum = "D3 . D4+A3 D4 . A3";
    constexpr std::string_view gallop = "TjbBjb|TjrBtb|TjbBjb|TrrBrB";

    const Score score(step);
    // Only the bass follows the melody, so it alone is passed in. The strum and drums fill eight
    // bars, and the bass must do the same.
    const auto rhythm = [&](std::string_view bass) {
        return score.Notes(Bass, bass) * 0.31f + score.Drum(gallop, 2) * 0.48f + score.Notes(Tar, strum, 8) * 0.13f;
    };
    // Two bars held and played four times, to last one section of eight.
    const Sound drone = score.Notes(Strings, "D3+A3 - - - - - - - - - - -", 4) * 0.07f;

    Arrangement tune(6 * step);
    // The drum thickens from two strokes in the first bar to six in the third, leading into the
    // gallop.
    tune.Add(4, score.Drum("T..B..|T.bB.b|TjbBjb|TrrBrB") * 0.48f + score.Notes(Tar, strum, 4) * 0.26f);
    tune.Add(8, score.Notes(Santur, theme) * 0.6f + rhythm(themeBass));
    tune.Add(8, score.Notes(Santur, climb) * 0.6f + rhythm(climbBass) + drone);
    // The quiet middle: it leaves out `rhythm` for a slower bass and sparser drums and strum.
    tune.Add(8, score.Notes(Ney, song) * 0.24f + score.Notes(Bass, songBass) * 0.28f + drone +
                    score.Drum("T..j.b|t..B..|T..j.b|t.rB.b", 2) * 0.39f +
                    score.Notes(Tar, "D4 . A3 . A3 .", 8) * 0.14f);
    tune.Add(8, score.Notes(Tar, climb) * 0.5f + rhythm(climbBass) + drone);
    tune.Add(8,
             score.Notes(Santur, theme) * 0.55f + score.Notes(Ney, themeOutline) * 0.17f + rhythm(themeBass) + drone);
    tune.Add(2, score.Notes(Santur, "A4 Bp4 C#5 D5 - A4 | D4+A4+D5 - - - - -") * 0.45f +
                    score.Notes(Bass, "A2 - - A1 - - | D2 - - - - -") * 0.31f + score.Drum("TrrB.B|T") * 0.48f);
    return tune.InHall();
}

/// A walking tune in four, in Bayat-e Esfahan on G: D, E koron, F sharp, G, A, B flat, C, D, E flat.
Sound CaravanAtDusk() {
    constexpr float step = 0.27f;
    constexpr std::string_view theme =
        "D4 G4 G4 A4 Bb4 - A4 G4 | A4 Bb4/A4 G4 F#4 G4~ - - - | Bb4 - C5 D5 C5 Bb4 A4 G4 | A4 G4 F#4 Ep4 D4~ - - - | "
        "D4 G4 G4 A4 Bb4 - C5 D5 | C5 D5/C5 Bb4 A4 Bb4~ - - - | C5 Bb4 A4 G4 A4 G4 F#4 Ep4 | F#4 G4 A4 F#4 G4~ - - -";
    // Made to fit around the theme: it holds long notes while the theme moves, and moves where the
    // theme rests on one, as in the second, fourth and sixth bars.
    constexpr std::string_view descant =
        "G5 - - - D5 - - - | D5 - - . G5 D5 Bb4 D5 | G5 - - - Eb5 - - - | D5 - - . A5 F#5 D5 A4 | "
        "G5 - - - D5 - - - | F5 - - . F5 D5 Bb4 D5 | Eb5 - - - C5 - - - | D5 - - - G5+D5 - - -";
    constexpr std::string_view song =
        "D5 - - - Eb5 D5 C5 D5 | F5 - Eb5 - D5 - - . | C5 - - - D5 C5 Bb4 C5 | Eb5 - D5 - C5 - Bb4 - | "
        "Bb4 - C5 - D5 - C5 Bb4 | A4 - Bb4 - C5 - Bb4 A4 | G4 - A4 Bb4 A4 G4 F#4 Ep4 | F#4 - A4 - G4 - - .";
    // Broken chords that change with `songBass`, even halfway through the last two bars. Adjacent
    // literals join into one string, so each piece needs its closing space; the fourth bar runs
    // across such a join.
    constexpr std::string_view ripple =
        "G3 D4 G4 D4 G3 D4 G4 D4 | Bb3 F4 Bb4 F4 Bb3 F4 Bb4 F4 | C4 Eb4 G4 Eb4 C4 Eb4 G4 Eb4 | C4 Eb4 G4 Eb4 C4 G4 Eb4 "
        "G4 | "
        "G3 D4 G4 D4 G3 D4 G4 D4 | F3 C4 F4 C4 F3 C4 F4 C4 | G3 D4 G4 D4 D3 A3 D4 A3 | D3 A3 D4 A3 G3 D4 G4 D4";
    constexpr std::string_view themeBass =
        "G2 - - G2 D2 - G2 - | D2 - - D2 G2 - - - | G2 - - G2 C2 - C3 - | D2 - - D2 A2 - D2 - | "
        "G2 - - G2 D2 - G2 - | F2 - - F2 Bb2 - - - | C2 - - C3 D2 - - - | D2 - - D2 G2 - - -";
    constexpr std::string_view songBass =
        "G2 - - - - - G2 - | Bb2 - - - - - Bb1 - | C2 - - - - - C3 - | C2 - - - - - C2 - | "
        "G2 - - - - - G2 - | F2 - - - - - F2 - | G2 - - - D2 - - - | D2 - - - G2 - - -";
    constexpr std::string_view walk = "TbjBt.Bj|TbjBt.Br";

    const Score score(step);
    const Sound drone = score.Notes(Strings, "G3+D4 - - - - - - - - - - - - - - -", 4) * 0.04f;
    // Eight bars: `walk` has two and is played four times. The second verse adds the descant on
    // top.
    const auto verse = [&] {
        return score.Notes(Tar, theme) * 0.55f + score.Notes(Bass, themeBass) * 0.28f + score.Drum(walk, 4) * 0.41f;
    };

    Arrangement tune(8 * step);
    tune.Add(2, score.Notes(Santur, "G3 D4 G4 D4 Bb4 G4 D4 G4", 2) * 0.35f + score.Drum("T...t.j.|T..bt.rr") * 0.39f);
    tune.Add(8, verse() + drone);
    tune.Add(8, score.Notes(Ney, song) * 0.24f + score.Notes(Santur, ripple) * 0.2f +
                    score.Notes(Bass, songBass) * 0.26f + score.Drum("T..jt.B.|T..jt.Bb", 4) * 0.35f);
    tune.Add(8, verse() + score.Notes(Santur, descant) * 0.3f + drone);
    // The first three notes share one step, 0.09 s each, and so sound as a quick strum up to the
    // held G5.
    tune.Add(1, score.Notes(Santur, "G3/D4/G4 G5 - - - - - -") * 0.45f + score.Notes(Bass, "G2 - - - - - - -") * 0.28f +
                    score.Drum("T") * 0.41f);
    return tune.InHall();
}

}  // namespace

// Neither tune sets `loopOverlap`: both come to a written close instead of blending back into
// their start.
std::vector<Recipe> MusicRecipes() {
    return {{"music_riders_dance", RidersDance}, {"music_caravan_at_dusk", CaravanAtDusk}};
}
