#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/world_shaders.h"

/// Draws the world through a camera: the shadow map, solid things, the sky behind them, then what is blended, with the
/// overlays' parts in the world among it.
class WorldPass {
public:
    explicit WorldPass(GpuCache& cache) : cache(cache) {}

    /// The overlays count their draws into `graphics`.
    DrawStats Draw(const Camera& camera, const RenderTarget& target, Graphics& graphics);

private:
    struct Frame;

    void PlanShadows(const Camera& camera, Frame& frame);
    void DrawShadows(Frame& frame);
    void DrawSky(Frame& frame);
    void ListOverlayParts(const Frame& frame);
    void DrawBlended(Frame& frame, Graphics& graphics);
    void WarmUp(Frame& frame);
    void DrawQueue(Frame& frame, BatchQueue& queue, bool isBlended);
    void DrawSurface(Frame& frame, const MeshBatch& batch, unsigned features);
    const GlProgram& Use(Frame& frame, unsigned features);
    int DrawInstances(const GlProgram& program, const MeshBatch& batch);

    GpuCache& cache;
    WorldShaders shaders;
    DrawList list;
    GlBuffer instances;
    GlVertexArray noVertices;
    std::optional<ShadowMap> shadowMap;
    struct Setup {
        int samples = 1;
        bool shadowed = false;
        bool exponentialFog = false;

        bool operator==(const Setup&) const = default;
    };
    std::optional<Setup> warmedUpFor;

    struct OverlayPart {
        Handle<Overlay> overlay;
        std::size_t index = 0;
        float distance = 0;
    };
    std::vector<OverlayPart> overlayParts;  // from the farthest
    std::vector<float> partDistances;
};
