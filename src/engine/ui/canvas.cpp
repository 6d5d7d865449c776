/*
 * Builds canvases, and lets canvases, groups and clips each narrow or alter the context handed to
 * them, so that nested ones combine. Canvases also enter themselves in the scene's list as they
 * wake.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_scene.h"

void Canvas::OnWake() {
    std::vector<Handle<Canvas>>& canvases = Service<UIScene>().canvases;
    std::erase(canvases, nullptr);
    canvases.emplace_back(this);
}

void Canvas::Influence(UIContext& context) const {
    if (!IsEnabled()) context.shown = false;
    if (space == CanvasSpace::World) context.inWorld = true;
    // A canvas of order 2 inside one of 5 counts as 5.
    context.sortOrder = std::max(context.sortOrder, sortOrder);
}

Canvas& AddCanvas(Node& parent, std::string name, int sortOrder) {
    return AddElement(parent, std::move(name)).Add<Canvas>([&](Canvas& canvas) { canvas.sortOrder = sortOrder; });
}

Canvas& AddWorldCanvas(Node& parent, std::string name, Vec2 size, float metresPerUnit) {
    Node& node = parent.AddChild(std::move(name));
    auto& canvas = node.Add<Canvas>([](Canvas& made) { made.space = CanvasSpace::World; });
    AddRect(node, Centered(size));
    node.SetLocalScale(metresPerUnit);
    return canvas;
}

void CanvasGroup::Influence(UIContext& context) const {
    if (!IsEnabled()) return;
    // Alphas multiply: 0.5 within 0.5 shows at 0.25. The switches can only turn things off, never
    // back on.
    context.tint.a *= Clamp01(alpha);
    context.interactable &= interactable;
    context.takesTouches &= blocksTouches;
}

void RectClip::Influence(UIContext& context) const {
    if (!IsEnabled() || context.inWorld) return;
    const Rect own = GetRect().ScreenRect();
    // Keeps the overlap of both clips; where they do not meet, min passes max and nothing is left.
    context.clip = {glm::max(context.clip.min, own.min), glm::min(context.clip.max, own.max)};
}
