#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl_objects.h"

/// A picture with depth that the world is drawn into before it reaches the window.
class RenderTarget {
public:
    struct Format {
        int width = 1;
        int height = 1;
        int samples = 0;  // per pixel; 0 or 1 is none

        bool operator==(const Format&) const = default;
    };

    explicit RenderTarget(Format format);

    /// The samples per pixel that the renderer can give both the picture and its depth, smallest first.
    static std::vector<int> SampleCounts();

    const Format& GetFormat() const { return format; }
    /// The samples per pixel that the driver gave the picture, 0 for none: a driver may give more than it is asked.
    int Samples() const { return samples; }
    /// Makes the cleared picture the target of what is drawn next.
    void BeginDrawing(Color background) const;
    /// Stretches the picture over a part of the window.
    void Present(const PixelRect& viewport);

private:
    struct Surface {
        Surface(const Format& format, bool withDepth);

        GlObject framebuffer{GlKind::Framebuffer};
        GlObject color{GlKind::Renderbuffer};
        GlObject depth{GlKind::Renderbuffer};
    };

    /// Multisamples can be copied only to the same place in a picture of the same format, which a window may not be.
    bool TryResolveIntoWindow(const PixelRect& viewport);
    void Copy(const Surface& from, unsigned toFramebuffer, const PixelRect& to) const;

    Format format;
    Surface drawn;
    int samples = 0;
    std::optional<Surface> resolved;  // made only if multisamples cannot go straight to the window
    bool windowRefusesSamples = false;
};

/// An opaque copy of a part of the framebuffer that is bound for reading.
Bitmap ReadPixels(const PixelRect& rect);
