#pragma once

#include "engine/platform/screen_fit.h"

/// An OpenGL ES 3.0 context that draws into memory, and needs no display. It is current for as long as it lives.
class OffscreenSurface {
public:
    /// Throws when there is no usable GL.
    explicit OffscreenSurface(PixelSize size);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

private:
    void* display = nullptr;
};

/// Call first thing in a program that draws. A software renderer allocates and frees large blocks every frame, and
/// runs several times slower if each goes back to the system.
void TuneAllocatorForDrawing();
