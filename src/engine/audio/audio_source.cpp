/*
 * Turns a source's calls into voices of the Audio service, which holds all the playing state; the
 * source itself keeps only settings.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

void AudioSource::Play(float delay) {
    Audio& audio = Service<Audio>();
    audio.Stop(*this, /*oneShotsToo=*/false);
    if (clip && CanSound()) audio.Start(*this, *clip, delay, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (oneShot && CanSound()) Service<Audio>().Start(*this, *oneShot, 0, /*oneShot=*/true, Clamp01(volumeScale));
}

void AudioSource::Stop() {
    // OnDisable comes here too, so a world in which no Audio is found must be borne.
    if (Audio* audio = World::Current().FindService<Audio>()) audio->Stop(*this, /*oneShotsToo=*/true);
}

bool AudioSource::CanSound() const {
    return IsEnabled() && GetNode().IsActive();
}

bool AudioSource::IsPlaying() const {
    return Service<Audio>().IsPlaying(*this);
}
