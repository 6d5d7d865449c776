#pragma once

#include <memory>

#include "engine/render/bitmap.h"

/// What a texture shows beyond its edges, which texture coordinates outside [0, 1] reach.
enum class TextureWrap {
    Clamp,   // its edge pixels stretch on
    Repeat,  // it tiles, for tiling and offsets (`Material::textureTiling`)
};

/// An immutable picture to draw with; `Graphics::Bind` uploads it on first use. Copies share it, and it needs no GL.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap, TextureWrap wrap = TextureWrap::Clamp)
        : shared(std::make_shared<const Shared>(std::move(bitmap), wrap)) {}

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Texture&) const = default;

    // Only for a texture that is set.
    const Bitmap& GetBitmap() const { return shared->bitmap; }
    TextureWrap Wrap() const { return shared->wrap; }

private:
    friend class GpuCache;
    struct Shared {
        Bitmap bitmap;
        TextureWrap wrap;
    };

    std::shared_ptr<const Shared> shared;
};
