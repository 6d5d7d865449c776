#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/text/text_style.h"

struct PlacedGlyph {
    std::uint32_t id = 0;
    Vec2 position;               // of its origin on the baseline
    std::optional<Color> color;  // from a colour tag
};

/// A string shaped and set in a box. Positions count from the box's left edge and the first line's top, with y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  // after shrinking
    Vec2 size;           // the widest line, and the height of all
    std::string shown;   // the characters from left to right, a line feed between lines
    bool overflows = false;
    int missingGlyphs = 0;
};

/// `text` is UTF-8, and may colour stretches with `<color=#rrggbb>` (or `#rrggbbaa`, `red`, `orange`) and `</color>`.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
