#pragma once

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

class Driver;

/// How well a player of some skill plays.
struct Talent {
    explicit Talent(float skill)
        : reaction(Lerp(1.0f, 0.1f, skill)),
          settling(Lerp(0.5f, 0.12f, skill)),
          turnRate(Lerp(50.0f, 240.0f, skill)),
          wobble(Lerp(3.6f, 0.0f, skill)),
          careful(skill >= 0.9f) {}

    float reaction;  // seconds from noticing a target to turning toward it
    float settling;  // seconds on the target before the finger lifts, during which it may take cover
    float turnRate;  // degrees a second, at most
    float wobble;    // degrees that the aim is off, at most
    bool careful;    // never fires at what cannot be hit
};

/// How well a player of some skill turns with the mouse and the keys. A sweep of the mouse is aimed once and then
/// runs its course; he judges where it left him only after a moment, and sweeps again.
struct Hand {
    explicit Hand(float skill)
        : sweepError(Lerp(0.25f, 0.04f, skill)),
          sweepSecondsPerBit(Lerp(0.1f, 0.04f, skill)),
          secondLook(Lerp(0.3f, 0.12f, skill)),
          pursuit(Lerp(0.6f, 1.0f, skill)),
          keyTiming(Lerp(0.15f, 0.03f, skill)) {}

    float sweepError;          // of its length, as one standard deviation
    float sweepSecondsPerBit;  // on top of `sweepStart`, for each doubling of the sweep in degrees
    float secondLook;          // seconds from the end of a sweep to judging it
    float pursuit;             // the share of a runner's motion that he follows without thinking
    float keyTiming;           // seconds that he lets go of a key too early or too late, as two standard deviations

    static constexpr float sweepStart = 0.1f;  // seconds
    static constexpr float longestSweep = 80;  // degrees: further than this he holds a key
};

/// Roughly normal, with a standard deviation of 1.
inline float Bell(Random& random) {
    return 2 * (random.Value() + random.Value() + random.Value() - 1.5f);
}

/// The one of a pair of keys that is held, as a finger rests on one of them: A and D turn.
class HeldKeys {
public:
    Key left = Key::A;
    Key right = Key::D;

    /// 1 holds the right one, -1 the left one, 0 neither.
    void Hold(Driver& driver, int direction);
    int Held() const { return held; }

private:
    int held = 0;
};

/// Turns at the keys as a person does: holds a key across a wide gap and lets go near the end, a little early or late;
/// a gap too small for that gets a short press judged from its size, and is looked at again a moment after.
class KeyTurner {
public:
    HeldKeys keys;
    float smallestNudge = 0.3f;  // degrees: a smaller miss of the aim is let be

    /// `gap` is in degrees to the right, `speed` what a held key turns in a second.
    void Turn(Driver& driver, const Hand& hand, Random& random, float gap, float speed);
    /// Lets go of the keys.
    void Release(Driver& driver) { keys.Hold(driver, 0); }
    /// Lets go, and forgets a short press under way.
    void Stop(Driver& driver) {
        Release(driver);
        nudgeEnds = 0;
    }

private:
    double nudgeEnds = 0;  // a short press lasts until then
    double nextNudge = 0;
};
