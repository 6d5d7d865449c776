/*
 * Plays a fixed clip or a random one from a list through an audio source that is made on first use
 * and then kept. The record's settings are copied to the source at each play, so a changed setting
 * is heard from the next play on.
 */
#include "foundation/audio/sound_setting.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace {

template <class Record>
void StartOnSource(const Record& record, const AudioClip* clip, float volume) {
    AudioSource& source = *record.audioSource;
    source.clip = clip;
    source.mixer = record.mixer;
    source.volume = volume;
    source.loop = record.isLoop;
    source.pitch = Service<Audio>().random.Range(record.minMaxPitch);
    source.Play(record.delay);
}

AudioSource& AddSource(Handle<Node> owner, std::string nameWithoutOwner) {
    // The name is used only for a new node; an owner keeps its own.
    Node& node = owner ? *owner : World::Current().CreateNode(std::move(nameWithoutOwner));
    return node.Add<AudioSource>();
}

}  // namespace

void SoundSetting::Play(Handle<Node> owner) {
    if (!audioSource) audioSource = AddSource(owner, clip ? clip->Name() : "OneShot Audio");
    StartOnSource(*this, clip, volume);
}

void SoundSetting::Play(const Component& owner) {
    Play(owner.GetNode());
}

void SoundSetting::Stop() {
    if (audioSource) audioSource->Stop();
}

void SoundSettingMulti::Play(Handle<Node> owner, float volumeScale) {
    const AudioClip* clip = GetRandomClip();
    if (!clip) return;
    if (!audioSource) audioSource = AddSource(owner, clip->Name() + " Audio");
    // The scale can only lower the volume: 0.8 with a scale of 1.5 stays 0.8.
    StartOnSource(*this, clip, volume * Clamp01(volumeScale));
}

void SoundSettingMulti::Play(const Component& owner, float volumeScale) {
    Play(owner.GetNode(), volumeScale);
}

void SoundSettingMulti::Stop() {
    if (audioSource) audioSource->Stop();
}

const AudioClip* SoundSettingMulti::GetRandomClip() const {
    return ::GetRandomClip(clips);
}

const AudioClip* GetRandomClip(const AudioClips& clips) {
    const std::size_t setCount = clips.size() - std::ranges::count(clips, nullptr);
    // Counts only entries that are set. For {A, null, B} the index is 0 or 1; with 1 the loop
    // skips A, passes the null without counting it and returns B. With nothing set, the loop ends
    // and returns null.
    int toSkip = Service<Audio>().random.Index(setCount);
    for (const AudioClip* clip : clips) {
        if (clip && toSkip-- == 0) return clip;
    }
    return nullptr;
}
