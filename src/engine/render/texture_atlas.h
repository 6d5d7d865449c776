#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/gl_objects.h"

/// Copies of many small textures in one GL texture, so that they can be drawn together.
class TextureAtlas {
public:
    struct Copy {
        Rect coordinates{{0, 0}, {1, 1}};  // in the GL texture
        Rect inked{{0, 0}, {1, 1}};        // all else is clear; in shares of the picture, from its bottom left
    };

    TextureAtlas();

    static bool Suits(const Texture& texture);

    /// The copy is made if it is new. None when the atlas is full.
    std::optional<Copy> Place(const Texture& texture);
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
        Copy copy;
    };

    Shelf* ShelfFor(int width, int height);

    GlTexture page;
    std::vector<Shelf> shelves;
    std::unordered_map<const Bitmap*, Entry> entries;
};
