#pragma once

#include "engine/render/screen_surround.h"

/// The game's night-blue wallpaper beside a screen that does not fill its window, with the emblem and the desert's
/// skyline, and a golden edge along the screen.
class ThemedSurround final : public ScreenSurround {
public:
    void Draw(Batch2D& batch, Vec2 window, const Rect& screen) override;
};
