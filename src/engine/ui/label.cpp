/*
 * Draws text as tinted glyph rectangles in up to three layers, from back to front: shadow,
 * outline, face. The layers share one layout and differ in origin, outline width and colour. The
 * layout is cached with the text, style and box it was made from, and made again when one of them
 * differs.
 */
#include "engine/ui/label.h"

#include "engine/render/batch_2d.h"
#include "engine/text/glyph_pictures.h"

namespace {

/// Glyphs are not snapped to the screen's pixels, and stay sharp by being finer than those.
constexpr float oversampling = 1.6f;

/// One layer of the text: its shadow, its outline or its face.
struct Pass {
    Vec2 origin;
    float outline = 0;
    Color color;
    bool followsTags = false;
};

void DrawPass(Batch2D& batch, const TextLayout& layout, FontWeight weight, const Pass& pass) {
    const float size = layout.fontSize;
    // The outline goes in as a share of the font size: 2 units on 40-unit text is 0.05.
    const GlyphPictures pictures(weight, size * batch.PixelsPerUnit() * oversampling, pass.outline / size);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphPicture& picture = pictures.Of(glyph.id);
        if (!picture.texture) continue;
        const Vec2 at = pass.origin + glyph.position;
        // A tag replaces the colour but only scales the alpha: a tag at 0.5 in a label at 0.5
        // draws at 0.25.
        const Color color =
            pass.followsTags && glyph.color ? glyph.color->WithAlpha(glyph.color->a * pass.color.a) : pass.color;
        batch.AddRect(picture.texture, {at + picture.area.min * size, at + picture.area.max * size}, color);
    }
}

}  // namespace

const TextLayout& Label::Layout() const {
    const Vec2 box = GetRect().Size();
    if (text != cache.text || style != cache.style || box != cache.box) {
        cache = {text, style, box, LayOutText(text, style, box)};
    }
    return cache.layout;
}

void Label::Draw(Batch2D& batch) const {
    if (text.empty() || color.a <= 0 || style.size <= 0) return;
    const TextLayout& layout = Layout();
    const Rect box = GetRect().LocalRect();
    // Negative when the text is taller than the box. With a box of 40 and text of 60 it is -20, so
    // Middle starts 10 above the top edge and Bottom 20.
    const float slack = box.Height() - layout.size.y;
    const float above = verticalAlign == VerticalAlign::Top      ? 0
                        : verticalAlign == VerticalAlign::Middle ? slack / 2
                                                                 : slack;
    const Vec2 origin{box.min.x, box.max.y - above};

    const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    const auto draw = [&](const Pass& pass) { DrawPass(batch, layout, style.weight, pass); };
    if (shadowOffset != Vec2{}) draw({origin + shadowOffset, outlineWidth, faded(shadowColor)});
    if (outlineWidth > 0) draw({origin, outlineWidth, faded(outlineColor)});
    draw({.origin = origin, .color = color, .followsTags = true});
}

Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text, const TextStyle& style,
                Color color) {
    return AddElement(parent, std::move(name), placement).Add<Label>([&](Label& label) {
        label.text = std::move(text);
        label.style = style;
        label.color = color;
    });
}
