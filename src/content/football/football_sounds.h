#pragma once

#include "foundation/audio/sound_setting.h"

namespace football_sounds {
/// The referee's whistle, longer than the short full-time whistles that cut it.
SoundSetting Whistle();
/// The crowd's cheer at a goal.
SoundSetting Cheer();
SoundSettingMulti Kicks();
SoundSettingMulti TurfImpacts();
SoundSettingMulti PostImpacts();
SoundSettingMulti NetImpacts();
/// The stadium's murmur under the match.
SoundSetting CrowdAmbience();
}  // namespace football_sounds
