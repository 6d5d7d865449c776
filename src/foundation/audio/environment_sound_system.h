#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"

/// A group of ambient sounds, one of which plays now and then.
struct EnvironmentSoundSettings {
    Handle<AudioSource> soundAS;
    Vec2 minMaxDelay{5, 10};  // scaled seconds between two sounds, in either order
    AudioClips soundACs;
    float timer = 0;  // seconds until the next one

    void Initialize() { ResetTimer(); }
    void ResetTimer();
    void Tick(float deltaTime);
    void PlayRandomClip() const;
};

/// A level's weather loop and its ambient sounds.
class EnvironmentSoundSystem final : public Component {
public:
    Handle<AudioSource> weatherAS;
    AudioClips weatherACs;
    std::vector<EnvironmentSoundSettings> sounds;

    /// One of `weatherACs`, looping only if the source is set to.
    void PlayWeather();
    /// Loops this clip in place of a random one; none leaves the weather silent.
    void PlayWeather(const AudioClip* clip);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool weatherSelected = false;
};
