#pragma once

#include <string_view>

#include "content/synthesis/sound.h"

using Instrument = Sound (*)(float hertz, float seconds);

/// The frequency of "A4", "F#3", "Bb4" or "Ep5", where p is the koron: a quarter tone flat. Throws for anything else.
float Pitch(std::string_view note);

/// Plays written music in steps of one length. Bar lines, '|', are only for the eye.
class Score {
public:
    explicit Score(float stepSeconds) : step(stepSeconds) {}

    /// A word a step: a note; "A4/B4" for two in the step; "D3+A3" for a chord; "D5~" for a note struck again and
    /// again; '-' holds the word before it, and '.' rests.
    Sound Notes(Instrument instrument, std::string_view words, int times = 1) const;

    /// A letter a step on the frame drum: 'T' is the deep stroke, 'B' the sharp one, 't' and 'b' soft ones, 'r' a roll
    /// of the fingers, 'j' the rings alone, and '.' rests.
    Sound Drum(std::string_view strokes, int times = 1) const;

private:
    float step;
};
