#pragma once

#include "engine/ui/slider.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/variables/variable_so.h"
#include "frontend/windows/initializable.h"

/// Binds a slider to one setting.
class UISettingElement : public Component, public IInitializable {
public:
    Handle<Slider> slider;
    // The first of these that is set.
    FloatSO* floatValue = nullptr;
    IntSO* intValue = nullptr;
    BoolSO* boolValue = nullptr;
    SoundSetting changingSound;
    float delayForSound = 0;  // least unscaled seconds between two plays

    /// Loads the slider from the setting. Until the first call the slider changes nothing.
    void Initialize() override;
    /// For the slider's `ValueChanged`.
    void OnValueChange(float value);
    void ResetToDefault();

private:
    IVariableSO* Setting() const;
    void LoadSlider(float min, float max, bool whole, float value) const;
    void PlayChangingSound();

    bool isInitializing = true;
    double nextSoundTime = 0;
};

/// The reset button of the settings window.
class UISettings : public Component {
public:
    std::vector<Handle<UISettingElement>> settingElements;

    void ResetSettingElements() const;
};
