#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// An unlit, two-sided picture that stands in the world, in its node's x-y plane. With no sprite it is a plain patch.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    Color color;
    Vec2 size{1, 1};         // metres
    Vec2 pivot{0.5f, 0.5f};  // the point of the picture that lies on the node; (0, 0) is its bottom left
    bool additive = false;
    bool alwaysOnTop = false;

    void Submit(DrawList& list) const override;
};
