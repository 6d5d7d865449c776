/*
 * Builds contours, functions of time in seconds that capture their settings by value and so
 * outlive the call that made them.
 */
#include "content/synthesis/contour.h"

#include "content/synthesis/waves.h"
#include "engine/math/curve.h"

Contour Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 100 to 400 in 1 second passes 200 at 0.5. Both ends must
    // be above zero, as the ratio is raised to a power.
    return [=](float t) { return t >= seconds ? to : from * std::pow(to / from, t / seconds); };
}

Contour Through(std::initializer_list<Vec2> points) {
    return [curve = Curve::EaseInOut(points)](float t) { return curve.Evaluate(t); };
}

Contour Wobble(float depth, float perSecond) {
    return [=](float t) { return 1 + depth * std::sin(2 * pi * perSecond * t); };
}

Contour Wander(float low, float high, float perSecond) {
    std::vector<float> stops(64);
    // Drawn once, when the contour is made, so copies agree. The 64 stops then repeat: at 4 per
    // second, after 16 seconds.
    for (float& stop : stops) stop = Dice().Range(low, high);
    return [stops, perSecond](float t) {
        const auto passed = static_cast<std::size_t>(t * perSecond);
        const float progress = SmoothStep(0, 1, t * perSecond - static_cast<float>(passed));
        return Lerp(stops[passed % stops.size()], stops[(passed + 1) % stops.size()], progress);
    };
}
