#pragma once

#include "engine/ui/ui_component.h"

enum class CanvasSpace {
    Screen,
    /// On its node in the world, hidden by what stands before it: a unit of it is a metre times its node's scale, and
    /// it is read from its node's -z side. Presses reach it along a ray from the main camera, unless the interface on
    /// the screen takes them first; the world's own things do not stop them. Clips have no effect in it.
    World,
};

/// The top of a tree of interface nodes. While it is disabled the tree is not drawn and takes no new press, but its
/// components go on running. A canvas may stand inside another, and is then hidden with it.
class Canvas final : public UIComponent {
public:
    /// Higher is drawn later and pressed first; equals go in the order they woke. A canvas inside another is drawn in
    /// its place in the tree, unless its own order is the higher. Canvases in the world are drawn from the farthest.
    int sortOrder = 0;
    /// Set before the node's rectangle is made, as `AddWorldCanvas` does.
    CanvasSpace space = CanvasSpace::Screen;

protected:
    void OnWake() override;
    void Influence(UIContext& context) const override;
};

/// A new child that fills the screen, or the rectangle that it stands in.
Canvas& AddCanvas(Node& parent, std::string name, int sortOrder = 0);
/// A new child of a node in the world that carries a canvas of `size` units, centred on the node, at `metresPerUnit`.
Canvas& AddWorldCanvas(Node& parent, std::string name, Vec2 size, float metresPerUnit);

/// Fades or switches off its node and all below it.
class CanvasGroup final : public UIComponent {
public:
    float alpha = 1;
    bool interactable = true;   // off: buttons and sliders ignore presses, but still cover what lies behind them
    bool blocksTouches = true;  // off: presses pass through. An alpha of 0 alone does not let them.

protected:
    void Influence(UIContext& context) const override;
};

/// Cuts its node and all below it to its rectangle, for drawing and for presses.
class RectClip final : public UIComponent {
protected:
    void Influence(UIContext& context) const override;
};
