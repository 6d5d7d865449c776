#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// The three lines of a screen's motto: the first and the last slide in, and the one between them grows.
struct SayLines {
    Handle<UIRect> sayLabel1;
    TweenSettings<Vec2> sayLabel1MoveTS;
    Handle<UIRect> sayLabel2;
    TweenSettings<float> sayLabel2ScaleTS;
    Handle<UIRect> sayLabel3;
    TweenSettings<Vec2> sayLabel3MoveTS;

    /// Puts them where their entrances begin.
    void Rewind() const;
    /// Starts the entrances, and adds them to `tweens`.
    void Enter(std::vector<Tween>& tweens) const;
};
