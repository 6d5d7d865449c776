#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

/// One sound as a component holds it. A record sounds one clip at a time: a new play cuts the last.
struct SoundSetting {
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool isLoop = false;
    Vec2 minMaxPitch{0.9f, 1.1f};
    float delay = 0;  // seconds
    const MixerGroup* mixer = nullptr;
    Handle<AudioSource> audioSource;  // made by the first play; not a setting

    /// The first play puts a source on `owner`, or with none on a new node of the scene. Later plays use that source
    /// for as long as it exists, whatever owner they name.
    void Play(Handle<Node> owner = {});
    void Play(const Component& owner);
    void Stop();
};

/// A `SoundSetting` that plays one of several clips, chosen anew each time.
struct SoundSettingMulti {
    AudioClips clips;
    float volume = 1;
    bool isLoop = false;
    Vec2 minMaxPitch{0.9f, 1.1f};
    float delay = 0;  // seconds
    const MixerGroup* mixer = nullptr;
    Handle<AudioSource> audioSource;  // made by the first play; not a setting

    /// `volumeScale` is clamped to [0, 1]. With no clip nothing happens at all.
    void Play(Handle<Node> owner = {}, float volumeScale = 1);
    void Play(const Component& owner, float volumeScale = 1);
    void Stop();

    const AudioClip* GetRandomClip() const;
};

/// One of the entries that are set, each as likely as the next; none when there is none.
const AudioClip* GetRandomClip(const AudioClips& clips);
