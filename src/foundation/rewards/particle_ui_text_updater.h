#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// A label that counts to each new number, with a pulse of colour and scale. Every coin balance is one.
class ParticleUITextUpdater final : public Component {
public:
    Handle<Label> text;
    Handle<UIRect> t;  // where reward icons fly to and from
    int decimalPlaces = 0;
    // A pulse with no duration is off.
    TweenSettings<Color> increaseColorTS{.timing{.duration = 0}};
    TweenSettings<Color> decreaseColorTS{.timing{.duration = 0}};
    TweenSettings<Color> changeColorTS{.timing{.duration = 0}};
    TweenSettings<float> scaleTS{.timing{.duration = 0}};

    Handle<Label> Text() const { return text; }
    Handle<UIRect> T() const { return t; }

    void SetValue(int newValue, bool animate);
    void SetValue(float newValue, bool animate);
    /// Leaves the mode and the stored numbers as they are.
    void SetValue(std::string newValue, bool animate);

    /// Counts on scaled time from the number shown. With `forceIncreaseColor` the pulse's colour tells a rise from a
    /// fall. Asking for the number shown does nothing, and lets a running count go on.
    void AnimateToInt(int newValue, bool forceIncreaseColor);
    void AnimateToFloat(float newValue, bool forceIncreaseColor);

    /// For a caller that steps by particles: the count goes straight to `lastValue`, however many there are.
    template <class Value>
    void StartChanging(int /*numberOfAllParticle*/, Value lastValue) {
        SetValue(std::move(lastValue), true);
    }

    int GetCurrentIntValue() const { return isUsingInt ? currentIntValue : RoundToInt(currentFloatValue); }
    float GetCurrentFloatValue() const { return isUsingInt ? static_cast<float>(currentIntValue) : currentFloatValue; }

    void StopActiveTweens();
    void ResetTextColor();
    void ResetTextScale();
    void ResetVisualState();

protected:
    void OnWake() override;

private:
    void ShowInt(int value);
    void ShowFloat(float value);
    void ShowText(std::string value) const;
    void Settle();
    void PulseColor(bool byDirection, bool rising);
    void PulseScale();

    int currentIntValue = 0;
    float currentFloatValue = 0;
    bool isUsingInt = true;
    Tween currentValueTween;
    Tween currentColorTween;
    Tween currentScaleTween;
    Color defaultTextColor;
    Vec3 defaultTextScale{1};
};
