/*
 * Turns each new value into label text, either at once or as a 0.3 second count with pulses of
 * colour and scale. Every step of a count stores the number it shows, so a count that is cut short
 * hands the next one its starting point. The plain numeric path stops the tweens and restores the
 * look before it writes. The colour and scale to restore are those read from the label on waking,
 * so the label must carry its resting look by then.
 */
#include "foundation/rewards/particle_ui_text_updater.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/ui/ui_tweens.h"

namespace {

constexpr float countDuration = 0.3f;  // seconds

// Accepts a text only when the whole of it is a number: "12" parses as an int, but "12.5" stops at
// the point and gives none.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

bool AreNearlyEqual(float a, float b) {
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * smallest);
}

}  // namespace

void ParticleUITextUpdater::SetValue(int newValue, bool animate) {
    isUsingInt = true;
    if (animate) {
        AnimateToInt(newValue, true);
    } else {
        Settle();
        ShowInt(newValue);
    }
}

void ParticleUITextUpdater::SetValue(float newValue, bool animate) {
    isUsingInt = false;
    if (animate) {
        AnimateToFloat(newValue, true);
    } else {
        Settle();
        ShowFloat(newValue);
    }
}

void ParticleUITextUpdater::SetValue(std::string newValue, bool animate) {
    animate ? PulseScale() : Settle();
    ShowText(std::move(newValue));
}

void ParticleUITextUpdater::AnimateToInt(int newValue, bool forceIncreaseColor) {
    if (newValue == currentIntValue) return;
    StopActiveTweens();

    // In doubles, since a float cannot hold every large balance and the count must end on the exact one.
    const double from = currentIntValue;
    // Halfway from 100 to 200 this shows 150. The start is captured once, because ShowInt moves
    // currentIntValue at each step.
    currentValueTween = TweenProgress(*this, {.duration = countDuration}, [this, from, newValue](float progress) {
        ShowInt(RoundToInt(from + (newValue - from) * progress));
    });
    PulseColor(forceIncreaseColor, currentIntValue < newValue);
    PulseScale();
}

void ParticleUITextUpdater::AnimateToFloat(float newValue, bool forceIncreaseColor) {
    if (AreNearlyEqual(newValue, currentFloatValue)) return;
    StopActiveTweens();

    currentValueTween = TweenValue(*this, currentFloatValue, newValue, {.duration = countDuration},
                                   [this](float value) { ShowFloat(value); });
    PulseColor(forceIncreaseColor, currentFloatValue < newValue);
    PulseScale();
}

void ParticleUITextUpdater::StopActiveTweens() {
    currentValueTween.Stop();
    currentColorTween.Stop();
    currentScaleTween.Stop();
}

void ParticleUITextUpdater::ResetTextColor() {
    if (text) text->color = defaultTextColor;
}

void ParticleUITextUpdater::ResetTextScale() {
    if (text) text->GetNode().SetLocalScale(defaultTextScale);
}

void ParticleUITextUpdater::ResetVisualState() {
    ResetTextColor();
    ResetTextScale();
}

void ParticleUITextUpdater::OnWake() {
    if (!text) return;
    defaultTextColor = text->color;
    defaultTextScale = text->GetNode().LocalScale();

    // The int is tried first because the float parse would accept a whole number too. A text that
    // is neither leaves the stored numbers and the mode untouched.
    if (const std::optional<int> whole = Parse<int>(text->text)) {
        currentIntValue = *whole;
        isUsingInt = true;
    } else if (const std::optional<float> decimal = Parse<float>(text->text)) {
        currentFloatValue = *decimal;
        isUsingInt = false;
    }
}

void ParticleUITextUpdater::ShowInt(int value) {
    currentIntValue = value;
    ShowText(std::to_string(value));
}

void ParticleUITextUpdater::ShowFloat(float value) {
    currentFloatValue = value;
    // A negative decimalPlaces counts as 0. With 2 places, 3.14159 shows as "3.14".
    ShowText(fmt::format("{:.{}f}", value, std::max(decimalPlaces, 0)));
}

void ParticleUITextUpdater::ShowText(std::string value) const {
    if (text) text->text = std::move(value);
}

void ParticleUITextUpdater::Settle() {
    // The tweens stop before the reset, or a running pulse could write over the restored look.
    StopActiveTweens();
    ResetVisualState();
}

void ParticleUITextUpdater::PulseColor(bool byDirection, bool rising) {
    // Without byDirection the neutral pulse is used, and rising is ignored.
    const TweenSettings<Color>& pulse = !byDirection ? changeColorTS : rising ? increaseColorTS : decreaseColorTS;
    if (!text || pulse.timing.duration <= 0) return;
    currentColorTween = TweenColor(*text, pulse).OnComplete(*this, [this] { ResetTextColor(); });
}

void ParticleUITextUpdater::PulseScale() {
    if (!text || scaleTS.timing.duration <= 0) return;
    // The string overload of SetValue comes here without stopping any tween, so an earlier scale
    // pulse has to end here.
    currentScaleTween.Stop();
    currentScaleTween = TweenUniformScale(text->GetNode(), scaleTS).OnComplete(*this, [this] { ResetTextScale(); });
}
