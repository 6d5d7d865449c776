/*
 * Holds volumes in decibels by parameter name and turns the sum along a chain of groups into a
 * factor.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/math/scalar.h"

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    volumes[std::string(parameter)] = std::isnan(decibels) ? silence : Clamp(decibels, silence, 0);
}

float AudioMixer::Volume(std::string_view parameter) const {
    const auto found = volumes.find(parameter);
    return found == volumes.end() ? 0 : found->second;
}

float AudioMixer::Gain(const MixerGroup* group) const {
    float decibels = 0;
    for (; group; group = group->parent) decibels += Volume(group->volumeParameter);
    // Two groups at -20 dB add up to -40, a factor of 0.01.
    return decibels <= silence ? 0 : std::pow(10.0f, decibels / 20);
}
