/*
 * Follows the first finger that presses and ignores others until it is released. The press sinks
 * the face, and the release restores it and raises the click if this node is still the one under
 * the finger.
 */
#include "engine/ui/button.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_scene.h"

void Button::OnPointerDown(const PointerEvent& event) {
    if (IsHeld()) return;
    finger = event.id;
    if (!face) return;

    UIRect& faceRect = RectOf(*face);
    faceRestPosition = faceRect.AnchoredPosition();
    faceRect.SetAnchoredPosition(faceRestPosition - Vec2{0, sinkDepth});
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (finger != event.id) return;
    // Comes before the click, so that its listeners find the button released.
    LetGo();
    if (event.canceled) return;

    const std::optional<UIElement> under = Service<UIScene>().ElementAt(event.position);
    if (under && &under->GetNode() == &GetNode() && Accepts(under->context)) Clicked.Raise();
}

void Button::Influence(UIContext& context) const {
    if (!interactable) {
        context.tint = context.tint * disabledTint;
    } else if (IsHeld()) {
        context.tint = context.tint * pressedTint;
    }
}

void Button::LetGo() {
    // Clearing the finger makes a second call harmless, such as a disable after the release.
    if (!std::exchange(finger, std::nullopt) || !face) return;
    RectOf(*face).SetAnchoredPosition(faceRestPosition);
}
