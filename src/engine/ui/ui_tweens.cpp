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

Tween TweenFill(Image& image, const TweenSettings<float>& settings) {
    return TweenField(image, image.fillAmount, settings);
}

Tween TweenAnchoredPosition(UIRect& rect, const TweenSettings<Vec2>& settings) {
    return TweenProperty(
        rect, settings, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

Tween TweenSizeDelta(UIRect& rect, const TweenSettings<Vec2>& settings) {
    return TweenProperty(
        rect, settings, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 delta) { rect.SetSizeDelta(delta); });
}
