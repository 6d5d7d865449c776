#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/system.h"

class Batch2D;

/// Fills what the screen leaves of a window of another shape, such as the sides of a portrait screen in a landscape
/// window. Provide one as a service to have it drawn; without one, that room stays black.
class ScreenSurround : public System {
public:
    /// In screen units, from the window's bottom left: the window is `window` large, and the screen covers `screen`.
    virtual void Draw(Batch2D& batch, Vec2 window, const Rect& screen) = 0;
};
