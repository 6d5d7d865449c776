/*
 * Turns a finger's place on the track into a value, and the value back into anchors for the fill
 * and the handle. Each change of value or range ends in SetValueWithoutNotify, which rounds,
 * clamps and shows the result.
 */
#include "engine/ui/slider.h"

namespace {

void SetHorizontalAnchors(UIRect& rect, float a, float b) {
    rect.SetAnchors({std::min(a, b), rect.AnchorMin().y}, {std::max(a, b), rect.AnchorMax().y});
}

}  // namespace

void Slider::SetRange(float min, float max, bool whole) {
    minValue = min;
    maxValue = max;
    wholeNumbers = whole;
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes first so that the range has the last word: with whole numbers up to 2.5, 2.6
    // becomes 3 and then 2.5.
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const UIRect& track = handle ? *handle->ParentRect() : GetRect();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position);
    if (!point) return;

    const Rect span = track.LocalRect();
    const float fromLeft = InverseLerp(span.min.x, span.max.x, point->x);
    // From the right over 0 to 10, a finger a quarter of the way along gives 7.5.
    SetValue(Lerp(minValue, maxValue, fromRight ? 1 - fromLeft : fromLeft));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, value);
    const float at = fromRight ? 1 - share : share;
    if (fill) SetHorizontalAnchors(*fill, fromRight ? 1 : 0, at);
    if (handle) SetHorizontalAnchors(*handle, at, at);
}
