#include "content/football/football_sounds.h"

#include "content/sounds/clips.h"

// Levelled against one another as a stadium sounds from the touchline: the whistle and the cheer carry over all, a
// kick is firm, the bounces and the net are soft, and the murmur sits well under the play.
namespace football_sounds {

using sounds::Effect;
using sounds::OneOf;

SoundSetting Whistle() {
    return Effect("football_whistle", 0.8f, sounds::inTune);
}

SoundSetting Cheer() {
    return Effect("football_cheer", 0.9f, sounds::steady);
}

SoundSettingMulti Kicks() {
    return OneOf({"football_kick_1", "football_kick_2", "football_kick_3"}, 0.85f);
}

SoundSettingMulti TurfImpacts() {
    return OneOf({"football_turf_1", "football_turf_2", "football_turf_3"}, 0.55f);
}

SoundSettingMulti PostImpacts() {
    return OneOf({"football_post_1", "football_post_2"}, 0.9f, sounds::steady);
}

SoundSettingMulti NetImpacts() {
    return OneOf({"football_net_1", "football_net_2"}, 0.6f);
}

SoundSetting CrowdAmbience() {
    return {.clip = sounds::Clip("football_crowd_ambience"),
            .volume = 0.35f,
            .isLoop = true,
            .minMaxPitch = sounds::inTune,
            .mixer = &mixers::ambience};
}

}  // namespace football_sounds
