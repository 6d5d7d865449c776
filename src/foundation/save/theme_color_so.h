#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/world.h"

/// A palette to draw from.
struct ThemeColorSO {
    float count = 50;
    std::vector<Color> colors;

    /// Throws when the palette is empty.
    Color GetRandomColor() const { return Rng().Pick(colors); }
};
