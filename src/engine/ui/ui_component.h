#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

/// What an interface node takes over from the nodes above it.
struct UIContext {
    bool shown = true;
    int sortOrder = 0;
    Color tint;
    bool interactable = true;
    bool takesTouches = true;
    Rect clip{Vec2{-infinity}, Vec2{infinity}};  // screen units
    bool inWorld = false;                        // on a canvas that stands in the world
};

class Graphic;
class PointerHandler;

/// Base of the components that make up the interface. Each needs a `UIRect` on its node.
class UIComponent : public Component {
public:
    UIRect& GetRect() const;

protected:
    friend class UIScene;

    /// Changes what this node and those below it take over. Called whether or not the component is enabled.
    virtual void Influence(UIContext& /*context*/) const {}
    virtual const Graphic* AsGraphic() const { return nullptr; }
    virtual PointerHandler* AsPointerHandler() { return nullptr; }

private:
    mutable Handle<UIRect> rect;
};
