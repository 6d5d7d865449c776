#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>

#include "engine/math/vector.h"

/// A frequency or a gain that changes over a sound's seconds. A plain number is one that does not.
class Contour {
public:
    Contour(float constant) : at([constant](float) { return constant; }) {}
    template <std::invocable<float> Function>
    Contour(Function function) : at(std::move(function)) {}

    float operator()(float seconds) const { return at(seconds); }

    friend Contour operator*(Contour a, Contour b) {
        return [a = std::move(a), b = std::move(b)](float t) { return a(t) * b(t); };
    }

private:
    std::function<float(float)> at;
};

/// Evenly in pitch, as the ear hears it, and then level.
Contour Glide(float from, float to, float seconds);
/// Smoothly through (seconds, value) points.
Contour Through(std::initializer_list<Vec2> points);
/// Swings around 1: multiply a pitch by it for vibrato, a gain for tremolo.
Contour Wobble(float depth, float perSecond);
/// Drifts between two values, turning about so many times a second.
Contour Wander(float low, float high, float perSecond);
