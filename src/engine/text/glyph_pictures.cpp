/*
 * Rounds size and outline to steps so that near sizes share their pictures, then makes each
 * glyph's texture on first request and keeps it in one map for all instances. Areas are in ems, so
 * they do not depend on the size that was drawn.
 */
#include "engine/text/glyph_pictures.h"

#include <map>
#include <tuple>

#include "engine/text/font.h"

namespace {

constexpr float stepsPerOctave = 3;
constexpr float smallestSize = 8;  // pixels to the em
constexpr float largestSize = 320;

int SteppedSize(float pixelSize) {
    // 30 pixels give a log2 of 4.91, times 3 is 14.7, raised to 15, and 2^(15/3) is 32. Above 320
    // the result stays at 323.
    const float step = std::ceil(std::log2(Clamp(pixelSize, smallestSize, largestSize)) * stepsPerOctave);
    return RoundToInt(std::exp2(step / stepsPerOctave));
}

}  // namespace

GlyphPictures::GlyphPictures(FontWeight weight, float pixelSize, float outline)
    : weight(weight),
      pixelsPerEm(SteppedSize(pixelSize)),
      outlineQuarters(RoundToInt(4 * outline * static_cast<float>(pixelsPerEm))) {}

const GlyphPicture& GlyphPictures::Of(std::uint32_t id) const {
    static std::map<std::tuple<std::uint32_t, int, int, FontWeight>, GlyphPicture> made;
    // Map nodes never move, so a returned reference outlasts later insertions. The empty picture
    // of a blank glyph is kept as well.
    const auto [entry, isNew] = made.try_emplace({id, pixelsPerEm, outlineQuarters, weight});
    if (isNew) entry->second = Make(id);
    return entry->second;
}

GlyphPicture GlyphPictures::Make(std::uint32_t id) const {
    const auto em = static_cast<float>(pixelsPerEm);
    const GlyphCoverage glyph = RasterizeGlyph(id, weight, em, static_cast<float>(outlineQuarters) / 4);
    if (glyph.pixels.empty()) return {};

    // A clear margin lets the edge fade out wherever it falls between the screen's pixels.
    Bitmap bitmap(glyph.width + 2, glyph.height + 2);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            bitmap.At(x + 1, y + 1) = {255, 255, 255, glyph.pixels[y * glyph.width + x]};
    }
    // y points up, so the bottom lies the glyph's height and one margin pixel below `topLeft`.
    const Vec2 bottomLeft = glyph.topLeft - Vec2(1, glyph.height + 1);
    const Vec2 topRight = bottomLeft + Vec2(bitmap.width, bitmap.height);
    return {Texture(std::move(bitmap)), {bottomLeft / em, topRight / em}};
}
