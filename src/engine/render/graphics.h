#pragma once

#include <memory>
#include <set>
#include <vector>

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
/// The window needs no depth buffer and no multisampling. The world gets the samples per pixel that the settings ask
/// for where the renderer has that count, else the largest count it has below it, else none: never more than asked.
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
    /// The samples per pixel of the world's last picture, as the driver made it; 0 for none.
    int WorldSamples() const;

    /// Window pixels to a screen unit.
    float PixelsPerUnit() const;
    /// Uploads the texture if it is new; see `GlTexture` for its layout. An unset one is white.
    void Bind(const Texture& texture, int unit = 0);

    void OnSceneChange() override;

private:
    /// The samples per pixel that the world gets for an ask. The log hears once of each ask that cannot be met.
    int SamplesFor(int asked);
    void DrawSurround();
    void DrawOverlays();

    std::unique_ptr<GpuCache> cache;
    std::unique_ptr<WorldPass> worldPass;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<Batch2D> surroundBatch;
    std::vector<int> sampleCounts;  // that the renderer offers the world's picture
    std::set<int> reportedAsks;     // counts of samples that were asked for and could not be given
};
