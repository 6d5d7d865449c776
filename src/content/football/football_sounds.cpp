#include "content/football/football_sounds.h"

// Placeholder bodies, until the sounds are made.

namespace football_sounds {
SoundSetting Whistle() {
    return {};
}
SoundSetting Cheer() {
    return {};
}
SoundSettingMulti Kicks() {
    return {};
}
SoundSettingMulti TurfImpacts() {
    return {};
}
SoundSettingMulti PostImpacts() {
    return {};
}
SoundSettingMulti NetImpacts() {
    return {};
}
SoundSetting CrowdAmbience() {
    return {};
}
}  // namespace football_sounds
