#pragma once

#include "content/synthesis/waves.h"

// Each peaks at about 1.

// Struck things

/// One of the ways an object vibrates.
struct Partial {
    float ratio = 1;  // to the object's frequency
    float level = 1;
    float lasting = 1;  // share of the object's ringing time
};

Sound Ring(float hertz, float seconds, std::initializer_list<Partial> partials);
/// The instant of contact.
Sound Snap(float hertz, float seconds);
/// A weight landing: a tone that drops.
Sound Thump(float fromHertz, float toHertz, float seconds);
Sound Wood(float hertz, float seconds);
Sound Steel(float hertz, float seconds);
Sound Glass(float hertz, float seconds);
/// Air, or cloth, that swells and passes.
Sound Whoosh(float fromHertz, float toHertz, float seconds);

// The field

/// Low thunder that rolls away.
Sound Rumble(float corner, float seconds);
/// Earth and pebbles coming down.
Sound Debris(float seconds, int count);
/// A bullet striking a man, heard by its slap: a burst of noise around `hertz`, where a phone's speaker carries it.
Sound Slap(float hertz, float seconds);
/// Keeps a hit's thud from taking the room that its slap needs on a small speaker.
Sound Carrying(const Sound& hit);

// Notes, which are held for `seconds` and may ring on

/// A plucked string. `brightness` runs from 0, a thumb, to 1, a metal pick.
Sound Pluck(float hertz, float seconds, float brightness);
Sound Santur(float hertz, float seconds);
Sound Tar(float hertz, float seconds);
Sound Bass(float hertz, float seconds);
Sound Ney(float hertz, float seconds);
Sound Horn(float hertz, float seconds);
Sound Strings(float hertz, float seconds);
Sound Chime(float hertz, float seconds);

// The frame drum

/// The deep stroke, in the middle of the skin.
Sound Tom();
/// The sharp stroke, at the rim.
Sound Bak();
/// The rings inside the frame.
Sound Jingle();

/// A man's open-mouthed cry; the two formants choose its vowel.
Sound Voice(float seconds, const Contour& pitch, const Contour& firstFormant, const Contour& secondFormant);
