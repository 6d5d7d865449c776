#pragma once

#include "engine/ui/pointer_handler.h"

/// Clicks when the finger that pressed it is lifted over it.
class Button final : public PointerHandler {
public:
    bool interactable = true;
    Handle<Node> face;                      // optional: a child that sinks while the button is held
    float sinkDepth = 10;                   // screen units
    Color pressedTint{0.9f, 0.9f, 0.9f};    // of the node and all below it
    Color disabledTint{0.6f, 0.6f, 0.66f};  // while `interactable` is off
    Event<> Clicked;

    bool IsHeld() const { return finger.has_value(); }

    bool Accepts(const UIContext& context) const override { return interactable && context.interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { LetGo(); }
    void Influence(UIContext& context) const override;

private:
    void LetGo();

    std::optional<int> finger;
    Vec2 faceRestPosition;
};
