#pragma once

#include <memory>

#include "engine/render/bitmap.h"

/// An immutable picture to draw with; `Graphics::Bind` uploads it on first use. Copies share it, and it needs no GL.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap) : shared(std::make_shared<const Bitmap>(std::move(bitmap))) {}

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Texture&) const = default;

    /// Only for a texture that is set.
    const Bitmap& GetBitmap() const { return *shared; }

private:
    friend class GpuCache;
    std::shared_ptr<const Bitmap> shared;
};
