/*
 * Declares the tweens for a UI element's opacity, colour and anchored position; each returns the
 * Tween it made.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

Tween TweenAlpha(CanvasGroup& group, const TweenSettings<float>& settings);
Tween TweenAlpha(Graphic& graphic, const TweenSettings<float>& settings);
Tween TweenColor(Graphic& graphic, const TweenSettings<Color>& settings);
Tween TweenAnchoredPosition(UIRect& rect, const TweenSettings<Vec2>& settings);
