#pragma once

#include "engine/ui/ui_tweens.h"

/// Moves a window in or out over a fading backdrop, on unscaled time. The canvas is on from the start of an opening to
/// the end of a closing, but takes presses only until the closing starts. What is `instant`, or has no duration, takes
/// its end value at once.
struct WindowSlide {
    Canvas& canvas;
    Graphic& backdrop;
    UIRect& window;

    // Stop the sequence that one gave before calling the next.
    Sequence Open(const TweenSettings<float>& fade, const TweenSettings<Vec2>& move, bool instant) const;
    Sequence Close(const TweenSettings<float>& fade, const TweenSettings<Vec2>& move, bool instant) const;
};
