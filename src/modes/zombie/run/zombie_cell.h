#pragma once

/// A cell of the city's grid of junctions, or a step between two of them.
struct ZombieCell {
    int x = 0;
    int y = 0;

    ZombieCell operator+(ZombieCell other) const { return {x + other.x, y + other.y}; }
    ZombieCell operator*(int factor) const { return {x * factor, y * factor}; }
    bool operator==(const ZombieCell&) const = default;
    auto operator<=>(const ZombieCell&) const = default;
};
