/*
 * Plays a level's weather sound and its groups of ambient sounds. The first frame starts a random
 * weather clip, unless one was chosen before, and draws a delay for each group. Every frame then
 * counts the delays down, and a group that reaches zero plays a clip and draws again.
 */
#include "foundation/audio/environment_sound_system.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "foundation/audio/sound_setting.h"

namespace {

void PlayOneOf(const AudioClips& clips, Handle<AudioSource> source) {
    const AudioClip* clip = GetRandomClip(clips);
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

}  // namespace

void EnvironmentSoundSettings::ResetTimer() {
    // Negative limits are raised to 0, so (-2, 4) draws from 0 to 4.
    timer = Service<Audio>().random.Range(glm::max(minMaxDelay, 0.0f));
}

void EnvironmentSoundSettings::Tick(float deltaTime) {
    timer -= deltaTime;
    if (timer > 0) return;
    PlayRandomClip();
    ResetTimer();
}

void EnvironmentSoundSettings::PlayRandomClip() const {
    PlayOneOf(soundACs, soundAS);
}

void EnvironmentSoundSystem::PlayWeather() {
    PlayOneOf(weatherACs, weatherAS);
}

void EnvironmentSoundSystem::PlayWeather(const AudioClip* clip) {
    // Set even when there is no source, and keeps OnFirstFrame from starting a random clip over
    // this choice.
    weatherSelected = true;
    if (!weatherAS) return;
    weatherAS->Stop();
    weatherAS->clip = clip;
    weatherAS->loop = true;
    weatherAS->Play();
}

void EnvironmentSoundSystem::OnFirstFrame() {
    if (!weatherSelected) PlayWeather();
    for (EnvironmentSoundSettings& group : sounds) group.Initialize();
}

void EnvironmentSoundSystem::OnFrame() {
    for (EnvironmentSoundSettings& group : sounds) group.Tick(Time().Delta());
}
