/*
 * Turns tunes and drum patterns written as text into one mixed track. Notes cuts its text into
 * words, renders each pairing of word and length once through the instrument, and lays the result
 * down at its step; Drum goes letter by letter and renders every stroke afresh. Both place sounds
 * through PlayByHand, which draws from the thread's shared Dice, so the order of calls is part of
 * the result. Notation that cannot be read throws from Pitch or Stroke.
 */
#include "content/synthesis/score.h"

#include <map>
#include <stdexcept>
#include <string>

#include "content/synthesis/instruments.h"

namespace {

constexpr float looseness = 0.006f;  // seconds by which a player may be late

// The pieces are views into `text`, so they are valid only while its characters live. Empty pieces
// are dropped, so a run of separators counts as one, and a bar line standing alone takes up no
// step.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty() && piece != "|") pieces.push_back(piece);
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

void PlayByHand(Sound& track, const Sound& note, float at) {
    const float lateness = Dice().Range(0.0f, looseness);
    track.MixIn(note, at + lateness, Dice().Range(0.82f, 1.0f));
}

Sound Tremolo(Instrument instrument, float hertz, float seconds) {
    constexpr float strokeSeconds = 0.07f;
    Sound notes = instrument(hertz, seconds) * 0.85f;
    const Sound light = instrument(hertz, strokeSeconds) * 0.3f;
    // The sustained note is itself the stroke at 0, so the light ones start at 1. In 0.3 seconds
    // they fall at 0.07, 0.14 and 0.21; one more would last until 0.35, past the end of the note.
    for (int stroke = 1; static_cast<float>(stroke + 1) * strokeSeconds < seconds; ++stroke) {
        PlayByHand(notes, light, static_cast<float>(stroke) * strokeSeconds);
    }
    return notes;
}

Sound Word(Instrument instrument, std::string_view word, float seconds) {
    if (word.ends_with('~')) return Tremolo(instrument, Pitch(word.substr(0, word.size() - 1)), seconds);

    const std::vector<std::string_view> run = Split(word, '/');
    const float each = seconds / static_cast<float>(run.size());
    Sound sound;
    // Over 0.4 seconds, "A4/B4" gives each note 0.2 and starts B4 at 0.2, while notes joined by
    // '+' share one start.
    for (std::size_t i = 0; i < run.size(); ++i) {
        for (const std::string_view note : Split(run[i], '+')) {
            sound.MixIn(instrument(Pitch(note), each), static_cast<float>(i) * each, run.size() > 1 ? 0.8f : 1);
        }
    }
    return sound;
}

Sound Stroke(char letter, float step) {
    switch (letter) {
        case 'T': return Tom() + Jingle() * 0.14f;
        case 't': return Tom() * 0.5f;
        case 'B': return Bak() * 0.7f + Jingle() * 0.2f;
        case 'b': return Bak() * 0.28f;
        case 'r': return Bak() * 0.2f + Bak().After(step / 2) * 0.3f;
        case 'j': return Jingle() * 0.16f;
        case '.': return Sound();
        default: throw std::invalid_argument(std::string("There is no drum stroke '") + letter + "'.");
    }
}

}  // namespace

float Pitch(std::string_view note) {
    constexpr std::string_view letters = "C D EF G A B";  // each at its semitone
    constexpr std::string_view signs = "bp #";
    constexpr float shifts[] = {-1, -0.5f, 0, 1};  // semitones, by sign
    const std::size_t letter = note.size() >= 2 ? letters.find(note[0]) : letters.npos;
    const std::size_t sign = note.size() == 3 ? signs.find(note[1]) : note.size() == 2 ? 2 : signs.npos;
    if (letter == letters.npos || sign == signs.npos || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("There is no note \"" + std::string(note) + "\".");
    }
    // "F#3" gives 5 + 1 - 9 - 12 = -15 semitones from A4, about 185 Hz.
    const float aboveA4 = static_cast<float>(letter) + shifts[sign] - 9 + static_cast<float>(12 * (note.back() - '4'));
    return 440 * std::exp2(aboveA4 / 12);
}

Sound Score::Notes(Instrument instrument, std::string_view text, int times) const {
    const std::vector<std::string_view> words = Split(text, ' ');
    std::map<std::pair<std::string_view, std::size_t>, Sound> made;  // by word and length: a tune repeats most
    Sound track;
    for (std::size_t i = 0; i < words.size() * times; ++i) {
        const std::size_t place = i % words.size();
        if (words[place] == "-" || words[place] == ".") continue;
        // The count stops at the end of the text, so a hold never runs on into the next repeat.
        std::size_t held = 1;
        while (place + held < words.size() && words[place + held] == "-") ++held;
        const auto [note, isNew] = made.try_emplace({words[place], held});
        if (isNew) note->second = Word(instrument, words[place], static_cast<float>(held) * step);
        PlayByHand(track, note->second, static_cast<float>(i) * step);
    }
    return track;
}

Sound Score::Drum(std::string_view strokes, int times) const {
    Sound track;
    float at = 0;
    for (int time = 0; time < times; ++time) {
        for (const char letter : strokes) {
            // Only the bar line is free; a space would reach Stroke and throw.
            if (letter == '|') continue;
            PlayByHand(track, Stroke(letter, step), at);
            at += step;
        }
    }
    return track;
}
