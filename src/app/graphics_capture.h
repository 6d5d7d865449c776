/*
 * Wraps a function that takes a picture behind the ScreenCapture interface, and turns each Bitmap
 * it returns into the bytes of a PNG.
 */
#pragma once

#include <functional>

#include "engine/platform/screen_capture.h"
#include "engine/render/bitmap.h"

/// Gives the game pictures of its own screen.
class GraphicsCapture final : public ScreenCapture {
public:
    explicit GraphicsCapture(std::function<Bitmap()> capture) : capture(std::move(capture)) {}

    std::vector<std::uint8_t> CapturePng() override {
        // Held in a local, so that both iterators below come from one string and one picture.
        const std::string png = capture().EncodePng();
        return {png.begin(), png.end()};
    }

private:
    std::function<Bitmap()> capture;
};
