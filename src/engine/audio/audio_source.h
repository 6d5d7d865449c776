#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

/// Plays clips, on real time and from no place in particular. It falls silent when it is disabled or destroyed.
/// Changes of volume, pitch, looping and group reach what is already playing; a new clip waits for the next `Play`.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    const MixerGroup* mixer = nullptr;
    float volume = 1;
    float pitch = 1;  // also the speed
    bool loop = false;

    /// Starts `clip` from its beginning after `delay` seconds, cutting the one that plays. One-shots sound on.
    void Play(float delay = 0);
    /// Plays a clip once, over whatever else the source is playing, at `volumeScale` (0 to 1) times the source's
    /// volume.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    /// From a play, through its delay, to the end of the clip, whether or not there is a device to hear it on.
    bool IsPlaying() const;
    /// Enabled and on an active node, though perhaps still waiting for its turn to wake.
    bool CanSound() const;

protected:
    void OnDisable() override { Stop(); }
};
