#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A colour in bytes, as pictures and vertex buffers hold it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: the top row first, colours not multiplied by their opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// As large as fits the size while keeping its shape. Throws `std::runtime_error` for a broken drawing.
    static Bitmap FromSvg(std::string_view svg, int width, int height);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Both throw `std::runtime_error` when they fail.
    std::string EncodePng() const;
    void SavePng(const std::string& path) const;
};
