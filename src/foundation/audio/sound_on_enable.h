#pragma once

#include "foundation/audio/sound_setting.h"

/// Plays its sound each time its object appears, as one from a pool does.
class SoundOnEnable : public Component {
public:
    SoundSetting sound;

protected:
    void OnEnable() override { sound.Play(*this); }
};
