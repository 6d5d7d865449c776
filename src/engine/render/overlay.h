#pragma once

#include "engine/core/handle.h"

class Graphics;

/// Something drawn over the world at the window's full resolution; see `RenderScene::AddOverlay`.
class Overlay : public Tracked {
public:
    virtual ~Overlay() = default;

    /// The viewport is set, depth testing and culling are off, and blending is on for colours that are multiplied by
    /// their alpha. The overlay may leave any state changed. GL objects that it keeps are first made here.
    virtual void DrawOverlay(Graphics& graphics) = 0;
};
