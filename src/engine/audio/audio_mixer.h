#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/system.h"

/// A bus that sources play through. Its level is the mixer's volume of that name, added to its parents' levels.
struct MixerGroup {
    std::string_view volumeParameter;
    const MixerGroup* parent = nullptr;
};

/// The exposed volumes of the mixer groups, in decibels. They start at 0 and last across scenes.
class AudioMixer final : public System {
public:
    static constexpr float silence = -80;

    /// Kept between `silence` and 0.
    void SetVolume(std::string_view parameter, float decibels);
    float Volume(std::string_view parameter) const;

    /// The factor by which a group scales its sources: 1 for no group, exactly 0 at `silence`.
    float Gain(const MixerGroup* group) const;

private:
    std::map<std::string, float, std::less<>> volumes;
};
