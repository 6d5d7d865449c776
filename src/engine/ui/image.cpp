/*
 * Draws a sprite, or a plain rectangle without one, into its node's rectangle. Draw settles the
 * area, the window that a straight fill leaves and the texture's resolution, then hands over to
 * one way of painting. Stretched, sliced and tiled pieces pass through Painter, which cuts them to
 * the window, while a sweep builds its own triangles.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/batch_2d.h"

namespace {

/// Small sprites are made finer than the screen, to stay sharp wherever they fall between its pixels.
constexpr float oversampling = 1.4f;
constexpr float largestOversampled = 200;  // pixels
// Without a floor, a tile of no size would keep the tiling loops from ever advancing.
constexpr float smallestTile = 4;          // screen units

/// Adds the pieces of one image, cut to what its straight fill leaves.
struct Painter {
    Batch2D& batch;
    Texture texture;
    Color color;
    Rect window;

    // The picture is cut in proportion: an area 100 wide in a window of 25 shows the first quarter
    // of its part. Empty pieces return early, which also keeps the division by the area's size
    // from meeting zero.
    void Add(const Rect& area, const Rect& part = Batch2D::wholePicture) const {
        const Rect cut{glm::max(area.min, window.min), glm::min(area.max, window.max)};
        if (cut.Width() <= 0 || cut.Height() <= 0) return;
        const auto partAt = [&](Vec2 point) { return part.min + (point - area.min) / area.Size() * part.Size(); };
        batch.AddRect(texture, cut, color, {partAt(cut.min), partAt(cut.max)});
    }
};

// A sprite 100 units long at 1.5 pixels a unit covers 150 pixels, so it is made at 2.1 pixels a
// unit; one covering more than 200 gets no extra.
Texture TextureAtScale(const Sprite& sprite, const Batch2D& batch, float scale) {
    const float pixelsPerUnit = batch.PixelsPerUnit() * scale;
    const bool isSmall = std::max(sprite.Size().x, sprite.Size().y) * pixelsPerUnit <= largestOversampled;
    return sprite.TextureFor(isSmall ? pixelsPerUnit * oversampling : pixelsPerUnit);
}

// With y up, filling from the top raises the lower edge. A quarter from the left of 200 units
// takes 150 off the right. A sweep leaves the area whole.
Rect Filled(Rect area, ImageFill fill, float amount) {
    const Vec2 missing = area.Size() * (1 - Clamp01(amount));
    if (fill == ImageFill::FromLeft) area.max.x -= missing.x;
    if (fill == ImageFill::FromRight) area.min.x += missing.x;
    if (fill == ImageFill::FromBottom) area.max.y -= missing.y;
    if (fill == ImageFill::FromTop) area.min.y += missing.y;
    return area;
}

// The smaller ratio wins: a 50 by 50 shape in 200 by 100 becomes 100 by 100, where Covering would
// make it 200 by 200.
Rect Fitted(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

Rect Covering(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::max(scale.x, scale.y));
}

void PaintSliced(const Painter& painter, const Rect& area, const Sprite& sprite) {
    const SpriteBorders borders = sprite.Borders();
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // Borders of 20 and 20 in a width of 30 give 0.75, so each shrinks to 15 and the middle
    // vanishes. An axis without borders divides to infinity and sets no limit.
    const Vec2 room = area.Size() / (low + high);
    const float fitting = std::min({1.0f, room.x, room.y});  // the same both ways, so that corners stay round

    const std::array cuts{area.min, area.min + low * fitting, area.max - high * fitting, area.max};
    // Taken from the full borders even when the corners shrink, so that a corner still shows its
    // whole picture.
    const std::array parts{Vec2{0}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Add({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                        {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

// Tiles start at the top left, and those that pass the right or bottom edge are cut by Add: tiles
// of 40 in a width of 100 make three columns, the last showing half its picture.
void PaintTiled(const Painter& painter, const Rect& area, Vec2 tile) {
    const auto corner = [&](int column, int row) { return Vec2{area.min.x, area.max.y} + Vec2(column, -row) * tile; };
    for (int row = 0; corner(0, row).y > area.min.y; ++row) {
        for (int column = 0; corner(column, 0).x < area.max.x; ++column) {
            painter.Add({corner(column, row + 1), corner(column + 1, row)});
        }
    }
}

/// A fan from the centre, an eighth of a turn at a time, so that no triangle goes round a corner.
void PaintSweep(const Painter& painter, const Rect& area, float turns, float side) {
    constexpr float eighth = 0.125f;
    // The offset runs from -0.5 to 0.5 across the area. The texture's vertical coordinate counts
    // down here, hence the minus.
    const auto vertexAt = [&](Vec2 fromCenter) {
        return Vertex2D{area.Center() + fromCenter * area.Size(), Vec2{0.5f + fromCenter.x, 0.5f - fromCenter.y},
                        painter.color};
    };
    // Dividing by twice the longer component pushes the direction out to the edge of a unit
    // square: an eighth of a turn lands on the corner (0.5, 0.5).
    const auto onEdge = [&](float turn) {
        const Vec2 direction{side * std::sin(2 * pi * turn), std::cos(2 * pi * turn)};
        return vertexAt(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // The last wedge is cut short: 0.3 turns end in one from 0.25 to 0.3.
    for (int i = 0; eighth * static_cast<float>(i) < turns; ++i) {
        const float from = eighth * static_cast<float>(i);
        painter.batch.AddTriangles(painter.texture,
                                   std::array{vertexAt({}), onEdge(from), onEdge(std::min(from + eighth, turns))});
    }
}

}  // namespace

void Image::Draw(Batch2D& batch) const {
    Rect area = GetRect().LocalRect();
    if (color.a <= 0 || area.Width() <= 0 || area.Height() <= 0) return;

    const bool isStretched = !sprite || mode == ImageMode::Stretched || mode == ImageMode::Cropped;
    if (sprite && isStretched && keepAspect) area = Fitted(area, sprite.Size());
    // The window must follow the fitting but precede the covering, so that the fill is measured on
    // the visible rectangle and what a cropped picture has over is cut away.
    Painter painter{.batch = batch, .color = color, .window = Filled(area, fill, fillAmount)};
    if (sprite) {
        if (mode == ImageMode::Cropped) area = Covering(area, sprite.Size());
        const Vec2 stretch = area.Size() / sprite.Size();
        // The more stretched axis decides the resolution. Sliced and tiled sprites are painted at
        // their own scale.
        painter.texture = TextureAtScale(sprite, batch, isStretched ? std::max(stretch.x, stretch.y) : 1);
    }

    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        PaintSweep(painter, area, Clamp01(fillAmount), fill == ImageFill::Clockwise ? 1 : -1);
    } else if (isStretched) {
        painter.Add(area);
    } else if (mode == ImageMode::Sliced) {
        PaintSliced(painter, area, sprite);
    } else {
        PaintTiled(painter, area, glm::max(sprite.Size(), smallestTile));
    }
}

Image& AddImage(Node& parent, std::string name, const Placement& placement, const Sprite& sprite, Color color) {
    return AddElement(parent, std::move(name), placement).Add<Image>([&](Image& image) {
        image.sprite = sprite;
        image.color = color;
        // Any border at all selects slicing; other sprites keep the image's default mode.
        if (sprite.Borders() != SpriteBorders{}) image.mode = ImageMode::Sliced;
    });
}
