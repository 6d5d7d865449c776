/*
 * Paints the part of the window that the screen leaves free. Draw cuts it into two side panels of
 * the window's full height and two bands between them, so that no piece overlaps another, and
 * empty pieces are skipped. A panel is painted from back to front, and the order of the calls is
 * the order of the layers. Y grows upward from the window's bottom, and `towards` is -1 for the
 * panel on the left and 1 for the one on the right.
 */
#include "content/ui/surround.h"

#include <array>

#include "content/ui/palette.h"
#include "content/ui/sprites.h"
#include "engine/render/batch_2d.h"

namespace {

// This colour and the two alphas below are repeated as plain numbers in AddWallpaper. Change both
// places, or the surround will no longer match the page.
constexpr Color wallpaper = Rgb(0x3446a6);  // as behind the menu
constexpr float patternAlpha = 0.06f;
constexpr float duskAlpha = 0.9f;
constexpr float edgeWidth = 8;     // screen units
constexpr float shadowWidth = 60;  // cast outward by the screen
constexpr float shadowAlpha = 0.55f;
constexpr float emblemShare = 0.62f;  // of a panel's width
constexpr float largestEmblem = 440;
constexpr float emblemHeight = 0.66f;  // of the window's, for its centre
constexpr float glowScale = 1.9f;

// Asks for a texture at the batch's pixel density. `scale` is how much larger than its own size
// the sprite will be drawn.
Texture TextureOf(const Sprite& sprite, const Batch2D& batch, float scale = 1) {
    return sprite.TextureFor(batch.PixelsPerUnit() * scale);
}

void FillTiled(Batch2D& batch, const Rect& area, const Sprite& tile, Color color) {
    const Texture texture = TextureOf(tile, batch);
    const Vec2 size = tile.Size();
    // Tiles start at the top left corner, so cut ones fall at the right and the bottom. The tile's
    // width and height must be above zero for the loops to advance.
    for (float top = area.max.y; top > area.min.y; top -= size.y) {
        for (float left = area.min.x; left < area.max.x; left += size.x) {
            const Rect whole{{left, top - size.y}, {left + size.x, top}};
            const Rect cut{glm::max(whole.min, area.min), glm::min(whole.max, area.max)};
            // The share of the tile that is left after the cut. With tiles 100 wide and an area
            // 250 wide, the third spans 200 to 300, is cut to 200 to 250 and shows 0 to 0.5 of the
            // texture.
            const Rect part{(cut.min - whole.min) / size, (cut.max - whole.min) / size};
            batch.AddRect(texture, cut, color, part);
        }
    }
}

/// Darkest at the screen's edge, `towards` tells on which side of it the panel lies.
void AddShadow(Batch2D& batch, float edge, float towards, const Rect& panel) {
    const float outer = edge + towards * shadowWidth;
    const Color dark = palette::ink.WithAlpha(shadowAlpha);
    const Color clear = palette::ink.WithAlpha(0);
    const auto corner = [](float x, float y, Color color) { return Vertex2D{{x, y}, {}, color}; };
    const float low = panel.min.y;
    const float high = panel.max.y;
    // Two triangles that share a diagonal make the strip. The colours of the corners blend across
    // it, so it needs no texture.
    batch.AddTriangles({}, std::array{corner(edge, low, dark), corner(edge, high, dark), corner(outer, high, clear),
                                      corner(edge, low, dark), corner(outer, high, clear), corner(outer, low, clear)});
}

/// The skyline along the bottom, cut to the panel, as if the desert went on beside the screen.
void AddSkyline(Batch2D& batch, const Rect& panel, float towards) {
    const Sprite skyline = sprites::Skyline();
    const Vec2 size = skyline.Size();
    const float shown = std::min(panel.Width(), size.x) / size.x;
    // The left panel takes the right end of the drawing and the right panel the left end. A panel
    // 540 wide shows 540 / 1080 = 0.5 of it: 0.5 to 1 on the left, 0 to 0.5 on the right. A panel
    // wider than the drawing shows all of it, stretched.
    const Rect part = towards < 0 ? Rect{{1 - shown, 0}, {1, 1}} : Rect{{0, 0}, {shown, 1}};
    const Rect area{panel.min, {panel.max.x, panel.min.y + size.y}};
    batch.AddRect(TextureOf(skyline, batch), area, colors::white.WithAlpha(0.85f), part);
}

void AddEmblem(Batch2D& batch, const Rect& panel, Vec2 window) {
    // A panel 500 wide gets an emblem of 310; from about 710 on it stays at 440.
    const float side = std::min(panel.Width() * emblemShare, largestEmblem);
    const Vec2 center{panel.Center().x, window.y * emblemHeight};
    const float glowSide = side * glowScale;
    batch.AddRect(TextureOf(sprites::Glow(), batch), Rect::Around(center, Vec2{glowSide}),
                  palette::gold.WithAlpha(0.3f));
    batch.AddRect(TextureOf(sprites::Emblem(), batch, side / sprites::Emblem().Size().x),
                  Rect::Around(center, Vec2{side}), colors::white);
}

void DrawPanel(Batch2D& batch, const Rect& panel, Vec2 window, float edge, float towards) {
    if (panel.Width() <= 0 || panel.Height() <= 0) return;
    batch.AddRect({}, panel, wallpaper);
    FillTiled(batch, panel, sprites::Pattern(), colors::white.WithAlpha(patternAlpha));
    batch.AddRect(TextureOf(sprites::Shade(), batch), panel, palette::ink.WithAlpha(duskAlpha));
    AddSkyline(batch, panel, towards);
    AddEmblem(batch, panel, window);
    AddShadow(batch, edge, towards, panel);
    // For the left panel with its edge at 300 this is 292, and for the right one it lies beyond
    // the edge, hence the min and max below. The line comes after the shadow, which would
    // otherwise darken it.
    const float inner = edge + towards * edgeWidth;
    batch.AddRect({}, {{std::min(edge, inner), panel.min.y}, {std::max(edge, inner), panel.max.y}}, palette::gold);
}

/// Above and below a screen in a window too narrow for it.
void DrawBand(Batch2D& batch, const Rect& band) {
    if (band.Width() <= 0 || band.Height() <= 0) return;
    batch.AddRect({}, band, wallpaper);
    FillTiled(batch, band, sprites::Pattern(), colors::white.WithAlpha(patternAlpha));
}

}  // namespace

void ThemedSurround::Draw(Batch2D& batch, Vec2 window, const Rect& screen) {
    // In a window of 1920 by 1080 with a full-height screen from 656 to 1264, the panels cover 0
    // to 656 and 1264 to 1920, and both bands have no height.
    DrawPanel(batch, {{0, 0}, {screen.min.x, window.y}}, window, screen.min.x, -1);
    DrawPanel(batch, {{screen.max.x, 0}, window}, window, screen.max.x, 1);
    DrawBand(batch, {{screen.min.x, 0}, {screen.max.x, screen.min.y}});
    DrawBand(batch, {{screen.min.x, screen.max.y}, {screen.max.x, window.y}});
}
