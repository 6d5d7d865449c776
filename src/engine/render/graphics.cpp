/*
 * Composes a frame in the window from back to front. The main camera's world is first drawn into
 * an offscreen target; then the window is cleared, the surround drawn, the target presented in the
 * viewport and the overlays put on top. Without a camera the world is left out and the rest still
 * runs. Captures draw a whole frame of their own before reading pixels.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/batch_2d.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_scene.h"
#include "engine/render/sample_count.h"
#include "engine/render/screen_surround.h"
#include "engine/render/world_pass.h"
#include "engine/scene/world.h"

namespace {

RenderTarget::Format FormatFor(const PixelRect& viewport, const PipelineSettings& pipeline, int samples) {
    // At least one pixel a side: 1080 at a scale of 0.5 gives 540, while 1 at 0.2 would round to 0
    // and is raised to 1.
    const auto scaled = [&](int pixels) { return std::max(RoundToInt(pixels * double{pipeline.renderScale}), 1); };
    return {scaled(viewport.width), scaled(viewport.height), samples};
}

}  // namespace

Graphics::Graphics(PixelRect viewport)
    : viewport(viewport),
      cache(std::make_unique<GpuCache>()),
      worldPass(std::make_unique<WorldPass>(*cache)),
      sampleCounts(RenderTarget::SampleCounts()) {
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Graphics::~Graphics() = default;

void Graphics::Draw() {
    stats = {};
    const Handle<Camera> camera = Camera::Main();
    if (camera) {
        const PipelineSettings& pipeline = Service<QualitySettings>().pipeline;
        const RenderTarget::Format format = FormatFor(viewport, pipeline, SamplesFor(pipeline.multisampling));
        // The target is kept between frames and made again only when the size or sample count
        // asked for changes.
        if (!target || target->GetFormat() != format) target = std::make_unique<RenderTarget>(format);
        const DrawStats world = worldPass->Draw(*camera, *target, *this);
        stats.draws += world.draws;
        stats.triangles += world.triangles;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor test also limits clears, so one left on would keep old pixels outside its
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawSurround();
    if (camera) target->Present(viewport);
    DrawOverlays();
}

Bitmap Graphics::Capture() {
    Draw();
    return ReadPixels(viewport);
}

Bitmap Graphics::CaptureWindow() {
    Draw();
    return ReadPixels(window.width > 0 ? window : viewport);
}

int Graphics::WorldSamples() const {
    return target ? target->Samples() : 0;
}

float Graphics::PixelsPerUnit() const {
    return static_cast<float>(viewport.width) / World::screenWidth;
}

void Graphics::Bind(const Texture& texture, int unit) {
    cache->Get(texture).Bind(unit);
}

void Graphics::OnSceneChange() {
    cache->DropOrphans();
}

int Graphics::SamplesFor(int asked) {
    const int chosen = ChooseSampleCount(asked, sampleCounts);
    // An ask of 1 or less counts as met by 0. If 4 is asked for and 2 chosen, the insert succeeds
    // the first time only, so a later frame with the same ask logs nothing.
    if (chosen != (asked > 1 ? asked : 0) && reportedAsks.insert(asked).second) {
        std::string listed;
        for (const int count : sampleCounts) listed += fmt::format("{}{}x", listed.empty() ? "" : ", ", count);
        Log::Info("Multisampling: {}x asked for and {} given; the renderer offers {}.", asked,
                  chosen > 1 ? fmt::format("{}x", chosen) : "none", listed.empty() ? "none" : listed);
    }
    return chosen;
}

void Graphics::DrawSurround() {
    ScreenSurround* surround = World::Current().FindService<ScreenSurround>();
    if (!surround || window.width <= 0 || window == viewport) return;
    if (!surroundBatch) surroundBatch = std::make_unique<Batch2D>();

    const float unitsPerPixel = 1 / PixelsPerUnit();
    const Vec2 windowUnits = Vec2(window.width, window.height) * unitsPerPixel;
    // The viewport's corner measured from the window's, in screen units: at 4 pixels to a unit, a
    // viewport 200 pixels in from the left starts at 50.
    const Vec2 screenCorner = Vec2(viewport.x - window.x, viewport.y - window.y) * unitsPerPixel;
    glEnable(GL_BLEND);
    // Suits colours already multiplied by their alpha, as GlTexture uploads them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    surroundBatch->Begin(*this, window, windowUnits);
    RunGuarded([&] { surround->Draw(*surroundBatch, windowUnits, {screenCorner, screenCorner + ScreenSize()}); });
    surroundBatch->End();
}

void Graphics::DrawOverlays() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const Handle<Overlay>& overlay : Service<RenderScene>().Overlays()) {
        if (!overlay) continue;
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        // Set anew for every overlay, because the one before may have changed the viewport, the
        // blending or these switches.
        for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        RunGuarded([&] { overlay->DrawOverlay(*this); });
    }
}
