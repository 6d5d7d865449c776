#pragma once

#include "engine/ui/ui_component.h"

class Batch2D;

/// Something that is drawn on a canvas, while it is enabled; one to a node. Derive from it to draw anything.
class Graphic : public UIComponent {
public:
    Color color;
    /// Swallows the presses on its rectangle: for backdrops and window panels. Buttons need none.
    bool blocksTouches = false;

    /// The batch is set to the node's own space, and tints and clips as the groups above ask. `color` is not applied.
    virtual void Draw(Batch2D& batch) const = 0;

protected:
    const Graphic* AsGraphic() const final { return this; }
};
