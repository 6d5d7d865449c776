#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/scene/system.h"

/// Pictures of the screen. The application, which does the drawing, provides the real one.
class ScreenCapture : public System {
public:
    /// The frame that has just been drawn, as a PNG file; for routines that have awaited `EndOfFrame`. Throws on
    /// failure.
    virtual std::vector<std::uint8_t> CapturePng() { throw std::runtime_error("There is no screen to capture."); }
};
