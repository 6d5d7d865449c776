#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/gl_objects.h"

/// Copies of many small textures in one GL texture, so that they can be drawn together.
class TextureAtlas {
public:
    TextureAtlas();

    static bool Suits(const Texture& texture);

    /// The texture coordinates of the copy, which is made if it is new. None when the atlas is full.
    std::optional<Rect> Place(const Texture& texture);
    /// Forgets every copy. Draw what uses them first.
    void Clear();
    void Bind() const { page.Bind(); }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Entry {
        Texture original;  // keeps the key's address from being used again
        Rect coordinates;
    };

    Shelf* ShelfFor(int width, int height);

    GlTexture page;
    std::vector<Shelf> shelves;
    std::unordered_map<const Bitmap*, Entry> entries;
};
