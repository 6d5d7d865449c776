#pragma once

#include "engine/ui/ui_rect.h"

/// Where a rectangle stands on the left of the screen, and where on the right.
struct SideLayout {
    Vec2 leftAnchor = anchors::bottomLeft;
    Vec2 leftPos{80, 80};
    Vec2 rightAnchor = anchors::bottomRight;
    Vec2 rightPos{-80, 80};

    /// At `position` from the bottom left corner, or mirrored.
    static SideLayout Mirrored(Vec2 position) { return {.leftPos = position, .rightPos{-position.x, position.y}}; }

    void Apply(UIRect& rect, bool isLeft) const {
        rect.SetAnchor(isLeft ? leftAnchor : rightAnchor);
        rect.SetAnchoredPosition(isLeft ? leftPos : rightPos);
    }
};

/// A widget that stands on the side away from the thumb that shoots.
class ISided {
public:
    virtual ~ISided() = default;

    /// Moves it to its left-hand layout, or back.
    virtual void SetLeftHand(bool isLeft) = 0;
};
