#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"

/// A function drawn through keys with cubic pieces. It is flat beyond its first and last key, and 0 with no keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// In rising order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// Straight lines between (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points = {{0, 0}, {1, 1}});
    /// Comes to rest at every point.
    static Curve EaseInOut(std::initializer_list<Vec2> points = {{0, 0}, {1, 1}});

    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};
