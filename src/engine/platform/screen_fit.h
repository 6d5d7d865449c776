#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

struct PixelSize {
    int width = 540;
    int height = 960;

    /// From "540x960". None for anything else, or for a size that no screen has.
    static std::optional<PixelSize> Parse(std::string_view text);
};

/// Where the game's portrait screen lies in a window. A window that is too wide or too narrow gets bars.
struct ScreenFit {
    explicit ScreenFit(PixelSize window);

    /// From a point of the window, given as shares of its width and height from the top left.
    Vec2 ToScreen(Vec2 share) const;

    PixelSize window;
    PixelSize picture;  // centred in the window
    int left = 0;
    int bottom = 0;
    Vec2 screenSize;  // screen units
};
