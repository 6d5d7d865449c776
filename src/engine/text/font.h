#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/text_style.h"

/// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;     // 0 where the font has no such character
    std::size_t cluster = 0;  // index of the first character that it stands for
    float advance = 0;
    Vec2 offset;
};

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    Vec2 topLeft;  // pixels from the glyph's origin, y up
    std::vector<std::uint8_t> pixels;
};

// A font is loaded on first use, which throws `AssetError` if its file is missing or broken.

/// Joins the letters of one right-to-left line, and answers its glyphs from left to right.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, FontWeight weight, bool steadyDigits);

/// The glyph at that many pixels to the em, grown on all sides by `outline` pixels.
GlyphCoverage RasterizeGlyph(std::uint32_t id, FontWeight weight, float pixelSize, float outline);
