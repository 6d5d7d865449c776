#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

namespace {

void Attach(const GlObject& buffer, GLenum attachment, GLenum storage, const RenderTarget::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? format.samples : 0, storage, format.width,
                                     format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

RenderTarget::Surface::Surface(const Format& format, bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    if (withDepth) Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, format);
}

RenderTarget::RenderTarget(Format format) : format(format), drawn(format, /*withDepth=*/true) {
    if (format.samples > 1) resolved.emplace(Format{format.width, format.height}, /*withDepth=*/false);
}

void RenderTarget::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer.Id());
    glViewport(0, 0, format.width, format.height);
}

void RenderTarget::Present(const PixelRect& viewport) const {
    Resolve();
    const bool isStretched = viewport.width != format.width || viewport.height != format.height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, format.width, format.height, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, isStretched ? GL_LINEAR : GL_NEAREST);
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer.Id());
    if (!resolved) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->framebuffer.Id());
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved->framebuffer.Id());
}

Bitmap ReadPixels(const PixelRect& rect) {
    Bitmap bitmap(rect.width, rect.height);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < rect.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + rect.width, &bitmap.At(0, rect.height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}
