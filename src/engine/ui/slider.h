#pragma once

#include "engine/ui/pointer_handler.h"

/// A value chosen by pressing or dragging along a horizontal track.
class Slider final : public PointerHandler {
public:
    bool interactable = true;
    bool fromRight = true;  // where the minimum lies
    // Both are optional. The slider sets their horizontal anchors: the fill spans its parent from the minimum to the
    // value, and the handle stands at the value. The handle's parent, or else the slider itself, is the track.
    Handle<UIRect> fill;
    Handle<UIRect> handle;
    Event<float> ValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Brings the value into the range, without the event.
    void SetRange(float min, float max, bool whole = false);

    float Value() const { return value; }
    /// Raises `ValueChanged` if the value, once clamped and rounded, is a new one.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    bool Accepts(const UIContext& context) const override { return interactable && context.interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;

protected:
    void OnWake() override { ShowValue(); }

private:
    void ShowValue() const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};
