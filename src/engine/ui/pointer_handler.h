#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/ui_component.h"

/// Takes the presses on its node's rectangle, while it is enabled and with or without a graphic. Only the topmost
/// node gets a press, and every handler on that node does. The finger's moves and its release then go to the same
/// handlers, even outside the rectangle or after it was hidden.
class PointerHandler : public UIComponent {
public:
    /// False for one that covers what lies behind it but does nothing with a press.
    virtual bool Accepts(const UIContext& /*context*/) const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    PointerHandler* AsPointerHandler() final { return this; }
};

/// Hands its pointer events to whoever subscribes.
class PointerArea final : public PointerHandler {
public:
    Event<const PointerEvent&> Pressed;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> Released;

    void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
    void OnPointerDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
};
