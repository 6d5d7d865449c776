#pragma once

#include "content/sounds/mixer_groups.h"
#include "foundation/audio/sound_setting.h"

/// How a mode's sounds name their baked clips, "sounds/<name>.wav", and how far each may stray from its pitch.
namespace sounds {

// What carries a tune keeps its pitch; what is heard over and over varies.
constexpr Vec2 inTune{1, 1};
constexpr Vec2 steady{0.97f, 1.03f};
constexpr Vec2 varied{0.9f, 1.1f};

/// The one clip of that name, however often it is asked for.
const AudioClip* Clip(const std::string& name);
AudioClips Clips(std::initializer_list<const char*> names);
/// A clip on the effects mixer.
SoundSetting Effect(const std::string& name, float volume, Vec2 pitch);
/// One of several clips, chosen anew for each play, on the effects mixer.
SoundSettingMulti OneOf(std::initializer_list<const char*> names, float volume, Vec2 pitch = varied);

}  // namespace sounds
