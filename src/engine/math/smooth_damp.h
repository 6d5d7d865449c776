#pragma once

#include "engine/math/vector.h"

/// One step of a critically damped spring toward `goal`, which it nearly reaches in twice `smoothTime` and never
/// passes. `velocity` carries over from step to step.
template <int N>
Vec<N> SmoothDamp(Vec<N> current, Vec<N> goal, Vec<N>& velocity, float smoothTime, float dt) {
    const float stiffness = 2 / std::max(0.0001f, smoothTime);
    const float x = stiffness * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    const Vec<N> gap = current - goal;
    const Vec<N> drift = (velocity + stiffness * gap) * dt;

    const Vec<N> next = goal + (gap + drift) * decay;
    const bool passed = Dot(goal - current, next - goal) > 0;
    velocity = passed ? Vec<N>{} : (velocity - stiffness * drift) * decay;
    return passed ? goal : next;
}
