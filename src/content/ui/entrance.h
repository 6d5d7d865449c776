#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

/// Softens the arrival of a screen that its rules only switch on: it fades in, and its panel springs to size.
class Entrance final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<CanvasGroup> group;
    Handle<Node> panel;
    Event<> Begun;

protected:
    void OnLateFrame() override;

private:
    bool wasShown = false;
};

Entrance& AddEntrance(Canvas& canvas, Node& panel);
