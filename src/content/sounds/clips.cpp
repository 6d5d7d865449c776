/*
 * Resolves clip names to shared AudioClip pointers, and wraps them as settings on the effects
 * mixer for the other sound tables.
 */
#include "content/sounds/clips.h"

#include <map>

namespace sounds {

const AudioClip* Clip(const std::string& name) {
    static std::map<std::string, const AudioClip> clips;
    // A std::map leaves its entries in place as it grows, so a pointer handed out earlier stays
    // valid when later names are added.
    return &clips.try_emplace(name, name).first->second;
}

AudioClips Clips(std::initializer_list<const char*> names) {
    AudioClips clips;
    for (const char* name : names) clips.push_back(Clip(name));
    return clips;
}

SoundSetting Effect(const std::string& name, float volume, Vec2 pitch) {
    return {.clip = Clip(name), .volume = volume, .minMaxPitch = pitch, .mixer = &mixers::effects};
}

SoundSettingMulti OneOf(std::initializer_list<const char*> names, float volume, Vec2 pitch) {
    return {.clips = Clips(names), .volume = volume, .minMaxPitch = pitch, .mixer = &mixers::effects};
}

}  // namespace sounds
