#pragma once

#include "engine/platform/offscreen_surface.h"
#include "engine/render/graphics.h"
#include "support/world_test.h"

/// A base of its own, so that the context outlives the world.
struct SmallSurface {
    static constexpr int pictureWidth = 108;  // a pixel to ten screen units
    static constexpr int pictureHeight = 192;

    OffscreenSurface surface{{pictureWidth, pictureHeight}};
};

/// A world that can be drawn, into a small picture.
class DrawingTest : protected SmallSurface, public WorldTest {
protected:
    Graphics& graphics = world.Provide<Graphics>(PixelRect{0, 0, pictureWidth, pictureHeight});
};
