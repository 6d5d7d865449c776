#pragma once

#include "engine/audio/audio_mixer.h"

/// The settings window has a slider for the music and one for the effects, which carry the ambience with them.
namespace mixers {
inline constexpr MixerGroup music{"MusicVolume"};
inline constexpr MixerGroup effects{"EffectsVolume"};
inline constexpr MixerGroup ambience{"AmbienceVolume", &effects};
}  // namespace mixers
