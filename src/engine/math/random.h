#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/rotation.h"

/// A small seeded generator (PCG32) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    /// Any seed, negative ones too; each gives its own sequence.
    void Seed(std::int64_t seed);
    std::uint32_t NextBits();

    /// In [0, 1): never 1.
    float Value();
    /// Between the two, both included, whichever is larger.
    float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
    float Range(Vec2 fromTo) { return Range(fromTo.x, fromTo.y); }
    /// In [bottom, top); `bottom` when that is empty.
    int Range(int bottom, int top);
    /// In [0, count).
    int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }
    float Sign() { return NextBits() & 1 ? 1 : -1; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("Cannot pick from an empty list.");
        return list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint64_t state = 0;
};
