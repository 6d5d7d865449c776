#pragma once

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/system.h"
#include "engine/ui/ui_component.h"

class Batch2D;
class Canvas;

/// A node with a rectangle on a canvas that shows.
struct UIElement {
    Handle<UIRect> rect;
    Handle<const Graphic> graphic;
    UIContext context;
    bool catchesTouches = false;  // a press on it goes no further
    bool pressable = false;       // and something is done with that press

    Node& GetNode() const { return rect->GetNode(); }
    /// Not faded out, scaled to nothing, clipped away or off the screen. It may still be covered.
    bool IsVisible() const;
};

/// All canvases of the world: hands them the fingers, keeps them fitted to the screen, and draws them.
class UIScene final : public System, public Overlay {
public:
    UIScene();
    ~UIScene() override;

    /// From the back to the front.
    std::vector<UIElement> Elements() const;
    /// What a press at this point would go to; none where the interface lets it through. The screen's canvases come
    /// first, then the nearest element in the world along the main camera's ray through the point.
    std::optional<UIElement> ElementAt(Vec2 screenPoint) const;
    /// Every element at this point that catches touches, the one a press would go to first, then those it covers:
    /// the screen's canvases, then those in the world, nearest first.
    std::vector<UIElement> ElementsAt(Vec2 screenPoint) const;
    /// The handler that took the press that this finger began in this frame, from the time the canvases have had the
    /// frame's pointers; none when the press went through. A button may hide itself as it takes a press, and then no
    /// longer stands at the point.
    Handle<PointerHandler> TakerOfPress(int finger) const;

    void DrawOverlay(Graphics& graphics) override;
    void ListPartsInWorld(const RenderView& view, std::vector<float>& distances) override;
    void DrawInWorld(Graphics& graphics, const RenderView& view, int pixelHeight, std::size_t part) override;
    void OnPhase(Phase phase) override;

private:
    friend class Canvas;

    struct Press {
        int finger = 0;
        Handle<PointerHandler> handler;
    };

    void CollectAll(std::vector<UIElement>& elements) const;
    static std::optional<UIElement> ElementInWorldAt(std::span<const UIElement> elements, Vec2 screenPoint);
    static std::vector<UIElement> ElementsInWorldAt(std::span<const UIElement> elements, Vec2 screenPoint);
    void Draw(std::span<const UIElement> elements) const;
    static void Collect(const Node& node, UIContext context, std::vector<UIElement>& elements);
    void FollowScreenSize();
    void BeginPress(const PointerEvent& event);
    void ContinuePress(const PointerEvent& event);

    std::vector<Handle<Canvas>> canvases;  // in the order they woke
    std::vector<Press> presses;
    std::vector<Press> pressesBegun;  // in this frame, one a finger
    Vec2 screenSize;
    std::unique_ptr<Batch2D> batch;
    std::vector<UIElement> drawList;            // kept for its memory
    std::vector<Handle<Canvas>> worldCanvases;  // as last listed
};
