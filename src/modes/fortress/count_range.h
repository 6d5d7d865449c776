#pragma once

#include "engine/scene/world.h"

/// A whole number between the two bounds, both included and in either order. A bound below `atLeast` is raised to it.
inline int DrawCount(glm::ivec2 bounds, int atLeast) {
    const int low = std::max(atLeast, std::min(bounds.x, bounds.y));
    const int high = std::max({low, bounds.x, bounds.y});
    return Rng().Range(low - 1, high) + 1;
}
