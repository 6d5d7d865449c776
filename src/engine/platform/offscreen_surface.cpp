/*
 * Makes an OpenGL ES 3 context current on a small in-memory surface, through an EGL display that
 * needs no screen, and ends both with that display. A failure on the way becomes an exception with
 * EGL's error code. A separate function sets the allocator's limits.
 */
#include "engine/platform/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "engine/platform/loaded_libraries.h"

namespace {

void Require(bool succeeded) {
    if (!succeeded) throw FatalError(fmt::format("OpenGL ES 3.0 is not available: EGL error {:#x}", eglGetError()));
}

}  // namespace

OffscreenSurface::OffscreenSurface(PixelSize size)
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr));

    // Asking for 8 bits a channel would put the deepest format first. This way the first is 24 bits, as in a window.
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_BUFFER_SIZE, 24, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call succeeds even when no format matches, so the count is tested too.
    Require(eglChooseConfig(display, wanted, &config, 1, &found) && found > 0);

    const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, extent);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    Require(surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT &&
            eglMakeCurrent(display, surface, surface, context));
}

OffscreenSurface::~OffscreenSurface() {
    // Must come before eglTerminate, which may unload the driver.
    PinLoadedLibraries();
    // A context that is still current would outlive eglTerminate, so it is let go first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
}

void TuneAllocatorForDrawing() {
    // Up to 512 MiB of free memory stays at the top of the heap, and blocks under 32 MiB come from
    // the heap, not from mappings of their own.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}
