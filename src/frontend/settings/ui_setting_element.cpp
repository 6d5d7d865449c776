/*
 * Carries a value both ways between a slider and its bound setting. Initialize loads the slider,
 * and OnValueChange writes the player's moves back and plays a sound at a limited rate. A reset
 * restores the default and then goes through Initialize again, so the slider shows it.
 */
#include "frontend/settings/ui_setting_element.h"

#include "engine/scene/world.h"
#include "frontend/settings/setting_audio_mixer_element.h"

void UISettingElement::Initialize() {
    Log::Info("UISettingElement Initialize");
    // While this is set OnValueChange does nothing, so an event raised by the change of range
    // cannot write back to the setting or make a sound.
    isInitializing = true;
    nextSoundTime = 0;
    // This order of precedence has to match OnValueChange and Setting, or the slider would show
    // one variable and change another.
    if (floatValue) {
        LoadSlider(floatValue->min, floatValue->max, /*whole=*/false, floatValue->Value());
    } else if (intValue) {
        LoadSlider(intValue->min, intValue->max, /*whole=*/true, intValue->Value());
    } else if (boolValue) {
        LoadSlider(0, 1, /*whole=*/true, boolValue->Value() ? 1 : 0);
    }
    isInitializing = false;
}

void UISettingElement::OnValueChange(float value) {
    if (isInitializing) return;
    PlayChangingSound();
    if (floatValue) {
        floatValue->SetValue(value);
    } else if (intValue) {
        intValue->SetValue(RoundToInt(value));
    } else if (boolValue) {
        // The slider runs from 0 to 1 for a switch, and 0.5 itself counts as on.
        boolValue->SetValue(value >= 0.5f);
    }
}

void UISettingElement::ResetToDefault() {
    if (IVariableSO* setting = Setting()) setting->SetDefault();
    Initialize();
    // Setting the default raises no event, so the mixer has to be told.
    if (const auto mixer = GetNode().Find<SettingAudioMixerElement>()) mixer->UpdateVariable();
}

IVariableSO* UISettingElement::Setting() const {
    if (floatValue) return floatValue;
    if (intValue) return intValue;
    return boolValue;
}

void UISettingElement::LoadSlider(float min, float max, bool whole, float value) const {
    slider->SetRange(min, max, whole);
    slider->SetValueWithoutNotify(value);
}

void UISettingElement::PlayChangingSound() {
    if (!changingSound.clip || Time().UnscaledNow() < nextSoundTime) return;
    changingSound.Play(*this);
    // A negative delay counts as 0, which lets every change play.
    nextSoundTime = Time().UnscaledNow() + std::max(delayForSound, 0.0f);
}

void UISettings::ResetSettingElements() const {
    for (const auto& element : settingElements) {
        if (element) element->ResetToDefault();
    }
}
