#pragma once

#include <optional>

#include "engine/render/gl_objects.h"

/// A picture with depth that the world is drawn into before it reaches the window.
class RenderTarget {
public:
    struct Format {
        int width = 1;
        int height = 1;
        int samples = 1;

        bool operator==(const Format&) const = default;
    };

    explicit RenderTarget(Format format);

    const Format& GetFormat() const { return format; }
    void BeginDrawing() const;
    /// Stretches the picture over a part of the window.
    void Present(const PixelRect& viewport) const;

private:
    struct Surface {
        Surface(const Format& format, bool withDepth);

        GlObject framebuffer{GlKind::Framebuffer};
        GlObject color{GlKind::Renderbuffer};
        GlObject depth{GlKind::Renderbuffer};
    };

    /// Leaves the finished picture bound for reading.
    void Resolve() const;

    Format format;
    Surface drawn;
    std::optional<Surface> resolved;  // with multisampling
};

/// An opaque copy of a part of the framebuffer that is bound for reading.
Bitmap ReadPixels(const PixelRect& rect);
