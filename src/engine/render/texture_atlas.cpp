/*
 * Packs small bitmaps into one page, side by side on shelves that follow one another. Place
 * answers from its entries when it knows the bitmap, and otherwise finds a shelf, uploads a rimmed
 * copy and records where it lies. Space is not freed piece by piece: once Place returns none,
 * Clear is what makes room again.
 */
#include "engine/render/texture_atlas.h"

namespace {

// In pixels.
constexpr int pageSide = 2048;
constexpr int largestSide = 400;
constexpr int shelfStep = 16;

/// The edge pixels once more on every side, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.width - 1), Clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return rimmed;
}

/// With a pixel to spare on every side, for the filter to fade out in.
Rect InkedPart(const Bitmap& bitmap) {
    const Vec2 size(bitmap.width, bitmap.height);
    // Starts inside out, so that the first inked pixel sets both corners. A wholly clear bitmap
    // keeps min above max.
    Rect inked{size, {0, 0}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            // Rows count from the top, shares from the bottom: in a 10 by 10 bitmap, ink at (4, 2)
            // alone gives 0.3 to 0.6 across and 0.6 to 0.9 up.
            const Vec2 corner(x, bitmap.height - 1 - y);
            inked = {glm::min(inked.min, corner - 1.0f), glm::max(inked.max, corner + 2.0f)};
        }
    }
    return {glm::max(inked.min / size, 0.0f), glm::min(inked.max / size, 1.0f)};
}

}  // namespace

TextureAtlas::TextureAtlas() : page(pageSide, pageSide) {}

bool TextureAtlas::Suits(const Texture& texture) {
    return std::max(texture.GetBitmap().width, texture.GetBitmap().height) <= largestSide;
}

std::optional<TextureAtlas::Copy> TextureAtlas::Place(const Texture& texture) {
    const Bitmap& bitmap = texture.GetBitmap();
    if (const auto known = entries.find(&bitmap); known != entries.end()) return known->second.copy;

    const Bitmap rimmed = WithRim(bitmap);
    Shelf* shelf = ShelfFor(rimmed.width, rimmed.height);
    if (!shelf) return std::nullopt;
    page.Update(shelf->used, shelf->top, rimmed);

    // Steps over the rim, so that the coordinates span only the picture.
    const Vec2 corner(shelf->used + 1, shelf->top + 1);
    shelf->used += rimmed.width;
    const Rect coordinates{corner / float{pageSide}, (corner + Vec2(bitmap.width, bitmap.height)) / float{pageSide}};
    return entries.emplace(&bitmap, Entry{texture, {coordinates, InkedPart(bitmap)}}).first->second.copy;
}

void TextureAtlas::Clear() {
    shelves.clear();
    entries.clear();
}

TextureAtlas::Shelf* TextureAtlas::ShelfFor(int width, int height) {
    // Rounding up lets near heights share a shelf: 34 and 48 both take one of 48.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= pageSide) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // The pointer holds only until another shelf is added, which may move them all.
    return top + shelfHeight <= pageSide ? &shelves.emplace_back(top, shelfHeight) : nullptr;
}
