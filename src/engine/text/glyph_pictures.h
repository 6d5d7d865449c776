#pragma once

#include <cstdint>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

struct GlyphPicture {
    Texture texture;  // white; unset for a blank glyph
    Rect area;        // ems from the glyph's origin
};

/// The pictures of one font's glyphs at one size and outline. Each is made once and kept.
class GlyphPictures {
public:
    /// They have at least `pixelSize` pixels to the em, in steps of a third of an octave. The outline is in ems.
    GlyphPictures(FontWeight weight, float pixelSize, float outline);

    const GlyphPicture& Of(std::uint32_t id) const;

private:
    GlyphPicture Make(std::uint32_t id) const;

    FontWeight weight;
    int pixelsPerEm;
    int outlineQuarters;  // of a pixel
};
