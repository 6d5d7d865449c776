/*
 * Turns a line of characters into placed glyphs with raqm, and a glyph into grey coverage with
 * FreeType. Both ways go through `SizedFace`, which opens each weight's font once and sets the
 * size on that one shared face, so it has to be called anew before each use. `Shape` works at one
 * large size and divides by it, which lets its results serve any font size. `RasterizeGlyph` works
 * at the real pixel size and thickens the result if an outline is asked for.
 */
#include "engine/text/font.h"

#include <array>
#include <memory>

#include <raqm.h>

#include "engine/core/assets.h"

namespace {

// Without hinting an outline scales evenly, so advances measured at the shaping size also hold for
// glyphs drawn at another. Shaping and drawing must share these flags.
constexpr int loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr float shapingSize = 1024;  // pixels to the em: large, so that rounding is lost in it
constexpr float subpixels = 64;      // FreeType counts in 64ths

class Fonts {
public:
    Fonts() { FT_Init_FreeType(&library); }
    ~Fonts() { FT_Done_FreeType(library); }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    FT_Face Face(FontWeight weight) {
        constexpr std::array names{"Medium", "Bold", "Black"};
        const auto index = static_cast<std::size_t>(weight);
        if (!faces[index]) {
            const std::string path = AssetPath(std::string("fonts/Vazirmatn-FD-") + names[index] + ".ttf");
            if (FT_New_Face(library, path.c_str(), 0, &faces[index]) != 0) throw AssetError("Not a font: " + path);
        }
        return faces[index];
    }

private:
    FT_Library library = nullptr;
    std::array<FT_Face, 3> faces{};
};

FT_Face SizedFace(FontWeight weight, float pixelSize) {
    static Fonts fonts;
    FT_Face face = fonts.Face(weight);
    // At 72 dots to the inch a point is one pixel, and a width of 0 means the same as the height:
    // 20 pixels go in as 1280 for both.
    FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * subpixels), 72, 72);
    return face;
}

/// Stamps a disc on every covered pixel. Unlike stroking the contours, this leaves no holes in tight curves.
GlyphCoverage Grown(const GlyphCoverage& glyph, float radius) {
    const int reach = CeilToInt(radius);
    const int span = 2 * reach + 1;
    std::vector<int> disc;  // what is added to a pixel's coverage at each offset from it
    for (int y = -reach; y <= reach; ++y) {
        // With a radius of 2 the disc holds 510 at its centre, 255 one pixel away, 0 at two pixels
        // and -211 in the corners. A full pixel (255) thus stays full out to two pixels, while one
        // of 100 leaves only 100 there.
        for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt(255 * (radius - Length(Vec2(x, y)))));
    }

    GlyphCoverage grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.topLeft + Vec2(-reach, reach)};
    grown.pixels.resize(static_cast<std::size_t>(grown.width) * grown.height);
    // The disc's corner goes at the glyph pixel's own x and y: the grown picture starts `reach`
    // pixels further left and up, so the centre falls on that pixel.
    const auto stamp = [&](int left, int top, int coverage) {
        for (int y = 0; y < span; ++y) {
            std::uint8_t* row = &grown.pixels[(top + y) * grown.width + left];
            // The value already there is the lower bound, so overlapping discs keep the strongest
            // coverage and do not add up.
            for (int x = 0; x < span; ++x) row[x] = Clamp(coverage + disc[y * span + x], row[x], 255);
        }
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (const int coverage = glyph.pixels[y * glyph.width + x]) stamp(x, y, coverage);
        }
    }
    return grown;
}

std::vector<ShapedGlyph> Shape(raqm_t* shaper, std::u32string_view line, FontWeight weight) {
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    // raqm keeps language and face for each character, so the text has to be set before them.
    raqm_set_text(shaper, characters.data(), characters.size());
    raqm_set_par_direction(shaper, RAQM_DIRECTION_RTL);
    raqm_set_language(shaper, "fa", 0, characters.size());
    raqm_set_freetype_face(shaper, SizedFace(weight, shapingSize));
    raqm_set_freetype_load_flags(shaper, loadFlags);
    if (!raqm_layout(shaper)) throw std::runtime_error("A line of text could not be shaped.");

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper, &count);
    constexpr float em = shapingSize * subpixels;
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t* glyph = shaped; glyph != shaped + count; ++glyph) {
        // Positions come in 64ths of a pixel at the shaping size: an advance of 32768, divided by
        // 65536, is half an em.
        glyphs.push_back({glyph->index, glyph->cluster, static_cast<float>(glyph->x_advance) / em,
                          Vec2(glyph->x_offset, glyph->y_offset) / em});
    }
    return glyphs;
}

/// The form of a digit that is as wide as every other; null for any other character.
///
/// raqm 0.7 never frees a shaper's features, so asking for these forms line by line would leak with each tick of a
/// counter. They are looked up once, by a shaper that is kept.
const ShapedGlyph* FindSteadyDigit(char32_t character, FontWeight weight) {
    static constexpr std::u32string_view digits = U"0123456789۰۱۲۳۴۵۶۷۸۹";
    struct SteadyForms {
        raqm_t* shaper = nullptr;
        std::array<ShapedGlyph, digits.size()> glyphs;
    };
    static std::array<SteadyForms, 3> byWeight;

    const std::size_t index = digits.find(character);
    if (index == digits.npos) return nullptr;
    SteadyForms& forms = byWeight[static_cast<std::size_t>(weight)];
    if (!forms.shaper) {
        forms.shaper = raqm_create();
        raqm_add_font_feature(forms.shaper, "tnum", -1);
        // The cluster is the index in `digits`, whatever order the glyphs come in: '۳' lands at
        // 13.
        for (const ShapedGlyph& glyph : Shape(forms.shaper, digits, weight)) forms.glyphs[glyph.cluster] = glyph;
    }
    return &forms.glyphs[index];
}

}  // namespace

std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, FontWeight weight, bool steadyDigits) {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    std::vector<ShapedGlyph> glyphs = Shape(shaper.get(), line, weight);
    if (!steadyDigits) return glyphs;

    for (ShapedGlyph& glyph : glyphs) {
        if (const ShapedGlyph* steady = FindSteadyDigit(line[glyph.cluster], weight)) {
            // The cluster stays the line's own, since that of the steady form counts within
            // `digits`.
            glyph = {steady->id, glyph.cluster, steady->advance, steady->offset};
        }
    }
    return glyphs;
}

GlyphCoverage RasterizeGlyph(std::uint32_t id, FontWeight weight, float pixelSize, float outline) {
    FT_Face face = SizedFace(weight, pixelSize);
    if (FT_Load_Glyph(face, id, loadFlags | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    GlyphCoverage glyph{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                        Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
    for (std::ptrdiff_t y = 0; y < glyph.height; ++y) {
        // Rows may be padded, so the step is `pitch` and not the width; the signed `y` lets a
        // negative pitch work too.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        glyph.pixels.insert(glyph.pixels.end(), row, row + glyph.width);
    }
    return outline > 0 ? Grown(glyph, outline) : glyph;
}
