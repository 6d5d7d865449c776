#pragma once

#include <vector>

#include "engine/core/handle.h"

class Graphics;
struct RenderView;

/// Something drawn over the world at the window's full resolution; see `RenderScene::AddOverlay`. It may also have
/// parts that stand in the world.
class Overlay : public Tracked {
public:
    virtual ~Overlay() = default;

    /// The viewport is set, depth testing and culling are off, and blending is on for colours that are multiplied by
    /// their alpha. The overlay may leave any state changed. GL objects that it keeps are first made here.
    virtual void DrawOverlay(Graphics& graphics) = 0;
    /// Appends the distance from the eye of each of its parts that stand in the world, in the order that
    /// `DrawInWorld` numbers them. They are drawn among what is blended, from the farthest.
    virtual void ListPartsInWorld(const RenderView& /*view*/, std::vector<float>& /*distances*/) {}
    /// Draws one part into the world's picture, whose height is `pixelHeight`, through the view that listed it.
    /// Depth testing and blending are on, and depth writing and culling off; the rest of the state is the world
    /// pass's, to be left as it was apart from the program, the vertex array and the buffers.
    virtual void DrawInWorld(Graphics& /*graphics*/, const RenderView& /*view*/, int /*pixelHeight*/,
                             std::size_t /*part*/) {}
};
