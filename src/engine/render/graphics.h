#pragma once

#include <memory>

#include "engine/render/gl_objects.h"
#include "engine/scene/system.h"

class Batch2D;
class GpuCache;
class RenderTarget;
class WorldPass;

struct DrawStats {
    int draws = 0;
    int triangles = 0;

    void CountDraw(int drawnTriangles) {
        ++draws;
        triangles += drawnTriangles;
    }
};

/// Draws the game. It exists only where there is a picture, so reach it with `FindService`:
/// `world.Provide<Graphics>(viewport)`, under an OpenGL ES 3.0 context that stays current until the world has ended.
/// The window needs no depth buffer and no multisampling.
class Graphics final : public System {
public:
    explicit Graphics(PixelRect viewport);
    ~Graphics() override;

    /// The part of the window that the screen covers. The rest is the `ScreenSurround`'s, or stays black.
    PixelRect viewport;
    /// The whole window; empty when the screen covers all of it.
    PixelRect window;
    /// Of the last frame, the shadow pass aside. Overlays count their own draws into it.
    DrawStats stats;

    /// The world as the main camera sees it, then the overlays.
    void Draw();
    /// Draws the screen afresh and reads it back.
    Bitmap Capture();
    /// The same with all of the window.
    Bitmap CaptureWindow();
    /// Waits until all that was asked for has been drawn.
    static void Finish();

    /// Window pixels to a screen unit.
    float PixelsPerUnit() const;
    /// Uploads the texture if it is new; see `GlTexture` for its layout. An unset one is white.
    void Bind(const Texture& texture, int unit = 0);

    void OnSceneChange() override;

private:
    void DrawSurround();
    void DrawOverlays();

    std::unique_ptr<GpuCache> cache;
    std::unique_ptr<WorldPass> worldPass;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<Batch2D> surroundBatch;
};
