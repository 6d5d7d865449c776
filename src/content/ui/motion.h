#pragma once

#include "engine/tween/shake.h"

/// The interface's ways of moving. All run on unscaled time, so they also play over a frozen game.
namespace motion {

/// Arrives with a small overshoot.
inline TweenTiming Arrive(float delay = 0) {
    return {.duration = 0.32f, .ease = Ease::OutBack, .startDelay = delay, .unscaled = true};
}

inline TweenTiming Leave() {
    return {.duration = 0.2f, .ease = Ease::InCubic, .unscaled = true};
}

inline TweenTiming Fade(float delay = 0) {
    return {.duration = 0.2f, .startDelay = delay, .unscaled = true};
}

/// There and back, once.
inline TweenTiming Blip(float seconds = 0.1f) {
    return {.duration = seconds, .cycles = 2, .cycleMode = CycleMode::Yoyo, .unscaled = true};
}

/// There and back for ever, `seconds` each way.
inline TweenTiming Breathe(float seconds = 0.55f) {
    return {.duration = seconds,
            .ease = Ease::InOutSine,
            .cycles = TweenTiming::endless,
            .cycleMode = CycleMode::Yoyo,
            .unscaled = true};
}

/// Evenly, over and over.
inline TweenTiming Loop(float seconds) {
    return {.duration = seconds, .ease = Ease::Linear, .cycles = TweenTiming::endless, .unscaled = true};
}

/// A scale that grows out of nothing.
inline TweenSettings<float> PopIn(float delay = 0) {
    return {0.0f, 1, Arrive(delay)};
}

/// An opacity that rises from nothing.
inline TweenSettings<float> FadeIn(float delay = 0) {
    return {0.0f, 1, Fade(delay)};
}

/// A scale that asks for attention.
inline TweenSettings<float> Pulse(float peak = 1.08f) {
    return {1.0f, peak, Breathe()};
}

/// Far enough down to take a window off the tallest screen.
inline constexpr Vec2 offScreen{0, -2000};

inline TweenSettings<Vec2> SlideIn(Vec2 rest = {}) {
    constexpr float overshoot = 0.025f;  // of the way
    TweenTiming timing = Arrive();
    timing.curve = Curve({{0, 0, 0, 4}, {0.65f, 1 + overshoot}, {1, 1}});
    return {rest + offScreen, rest, timing};
}

inline TweenSettings<Vec2> SlideOut(Vec2 rest = {}) {
    return {std::nullopt, rest + offScreen, Leave()};
}

/// A shake of the head.
inline ShakeSettings Refuse() {
    return {.strength = {22, 4, 0}, .duration = 0.45f, .frequency = 16, .unscaled = true};
}

}  // namespace motion
