#pragma once

#include <memory>

#include "engine/render/bitmap.h"

enum class TextureWrap { Clamp, Repeat };

struct TextureSettings {
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;  // for a picture that is drawn much smaller than it is
};

/// An immutable picture to draw with; `Graphics::Bind` uploads it on first use. Copies share it, and it needs no GL.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap, TextureSettings settings = {})
        : shared(std::make_shared<const Shared>(std::move(bitmap), settings)) {}

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Texture&) const = default;

    /// Only for a texture that is set.
    const Bitmap& GetBitmap() const { return shared->bitmap; }

private:
    friend class GpuCache;
    struct Shared {
        Bitmap bitmap;
        TextureSettings settings;
    };

    std::shared_ptr<const Shared> shared;
};
