/*
 * Gives the world an offscreen picture to be drawn into and brings it to the window. BeginDrawing
 * binds and clears the surface, and Present copies it out afterwards. Multisamples go straight to
 * the window where that works, and otherwise through a second, plain surface that is made on first
 * need and kept. SampleCounts lists the counts that can be asked for, and ReadPixels fetches
 * finished pixels.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace {

constexpr GLuint window = 0;
constexpr GLenum colorStorage = GL_RGB8;
constexpr GLenum depthStorage = GL_DEPTH_COMPONENT32F;

std::vector<int> SampleCountsOf(GLenum storage) {
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, storage, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<int> counts(std::max(count, 0));
    if (!counts.empty()) glGetInternalformativ(GL_RENDERBUFFER, storage, GL_SAMPLES, count, counts.data());
    return counts;
}

void Attach(const GlObject& buffer, GLenum attachment, GLenum storage, const RenderTarget::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero samples means ordinary storage in GL, so one call serves both kinds of surface.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples > 1 ? format.samples : 0, storage, format.width,
                                     format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

RenderTarget::Surface::Surface(const Format& format, bool withDepth) {
    // Attach works on whichever framebuffer is bound, so this comes first.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Attach(color, GL_COLOR_ATTACHMENT0, colorStorage, format);
    if (withDepth) Attach(depth, GL_DEPTH_ATTACHMENT, depthStorage, format);
}

RenderTarget::RenderTarget(Format format) : format(format), drawn(format, /*withDepth=*/true) {
    // The constructor of the surface bound the depth buffer last, so the colour buffer is bound
    // again before it is asked.
    glBindRenderbuffer(GL_RENDERBUFFER, drawn.color.Id());
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
}

std::vector<int> RenderTarget::SampleCounts() {
    const std::vector<int> depthCounts = SampleCountsOf(depthStorage);
    std::vector<int> counts = SampleCountsOf(colorStorage);
    // A framebuffer is complete only if colour and depth have equally many samples. Colour counts
    // of 4 and 2 with a depth count of 4 leave just 4.
    std::erase_if(counts, [&](int count) { return std::ranges::find(depthCounts, count) == depthCounts.end(); });
    std::ranges::sort(counts);
    return counts;
}

void RenderTarget::BeginDrawing(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer.Id());
    glViewport(0, 0, format.width, format.height);
    // Clears obey the scissor test and the write masks, so the scissor must be off and depth
    // writing on by now.
    glClearBufferfv(GL_COLOR, 0, std::array{background.r, background.g, background.b, 1.0f}.data());
    glClear(GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Present(const PixelRect& viewport) {
    if (format.samples <= 1) return Copy(drawn, window, viewport);
    if (TryResolveIntoWindow(viewport)) return;
    if (!resolved) resolved.emplace(Format{format.width, format.height}, /*withDepth=*/false);
    // Resolving cannot stretch, so the samples are first merged at the same size, and the plain
    // copy is then scaled to the viewport.
    Copy(drawn, resolved->framebuffer.Id(), {0, 0, format.width, format.height});
    Copy(*resolved, window, viewport);
}

bool RenderTarget::TryResolveIntoWindow(const PixelRect& viewport) {
    // One refusal is remembered, so later frames go straight to the detour. A 640 by 360 picture
    // for a 1280 by 720 viewport takes it as well, without counting as a refusal.
    if (windowRefusesSamples || viewport != PixelRect{0, 0, format.width, format.height}) return false;
    Copy(drawn, window, viewport);
    // A refused blit raises a GL error and draws nothing, so Present can still copy the other way.
    windowRefusesSamples = glGetError() != GL_NO_ERROR;
    return !windowRefusesSamples;
}

void RenderTarget::Copy(const Surface& from, unsigned toFramebuffer, const PixelRect& to) const {
    // At equal size each pixel lands on one pixel, and nearest keeps it exact; linear smooths a
    // scaled picture.
    const bool isStretched = to.width != format.width || to.height != format.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
    glBlitFramebuffer(0, 0, format.width, format.height, to.x, to.y, to.x + to.width, to.y + to.height,
                      GL_COLOR_BUFFER_BIT, isStretched ? GL_LINEAR : GL_NEAREST);
}

Bitmap ReadPixels(const PixelRect& rect) {
    Bitmap bitmap(rect.width, rect.height);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one, so the rows are mirrored. Of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < rect.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + rect.width, &bitmap.At(0, rect.height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}
