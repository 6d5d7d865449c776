/*
 * Starts tweens on UI objects by handing the target, the value and the settings to the shared
 * tween helpers.
 */
#include "engine/ui/ui_tweens.h"

Tween TweenAlpha(CanvasGroup& group, const TweenSettings<float>& settings) {
    return TweenField(group, group.alpha, settings);
}

Tween TweenAlpha(Graphic& graphic, const TweenSettings<float>& settings) {
    return TweenField(graphic, graphic.color.a, settings);
}

Tween TweenColor(Graphic& graphic, const TweenSettings<Color>& settings) {
    return TweenField(graphic, graphic.color, settings);
}

Tween TweenAnchoredPosition(UIRect& rect, const TweenSettings<Vec2>& settings) {
    // The position has a getter and a setter instead of a public field, so the tween works through
    // two lambdas that hold `rect` by reference.
    return TweenProperty(
        rect, settings, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}
