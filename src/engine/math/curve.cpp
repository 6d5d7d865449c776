/*
 * Builds curves from points and evaluates the cubic Hermite piece between the two keys around a
 * time.
 */
#include "engine/math/curve.h"

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve = EaseInOut(points);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& left = curve.keys[i - 1];
        Key& right = curve.keys[i];
        if (right.time > left.time)
            left.outSlope = right.inSlope = (right.value - left.value) / (right.time - left.time);
    }
    return curve;
}

Curve Curve::EaseInOut(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) curve.keys.push_back({point.x, point.y});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later, so the span is above 0 and, where two keys share a time,
    // the last of them counts.
    const auto right = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (right == keys.begin()) return keys.front().value;
    if (right == keys.end()) return keys.back().value;

    const Key& left = *(right - 1);
    const float span = right->time - left.time;
    const float t = (time - left.time) / span;
    const float u = 1 - t;
    // From (0, 0) to (1, 1) with slopes of 0, time 0.25 gives 0.0625 * 2.5 = 0.15625. Slopes of 1
    // add 0.09375, which makes 0.25, a straight line.
    return left.value + (right->value - left.value) * t * t * (3 - 2 * t) +
           span * t * u * (left.outSlope * u - right->inSlope * t);
}
