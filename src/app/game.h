#pragma once

#include "engine/platform/desktop_facilities.h"
#include "engine/platform/screen_fit.h"
#include "engine/scene/world.h"

/// The whole game, about to enter its first scene. It needs no window, no GL and no sound device.
class Game {
public:
    Game(const TimeSource& timeSource, std::uint64_t seed, const DesktopSettings& desktop);

    World world;

    /// Lets the game draw, into the GL context that is current. That context must outlast the game.
    void StartDrawing(const ScreenFit& fit);
    void Draw(const ScreenFit& fit);
};
