/*
 * Turns a setting into a mixer volume through a curve, at the first frame and on each change
 * event.
 */
#include "frontend/settings/setting_audio_mixer_element.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/world.h"

void SettingAudioMixerElement::OnWake() {
    volumeSO->onValueChange.Subscribe(*this, [this](float, float) { UpdateVariable(); });
}

void SettingAudioMixerElement::UpdateVariable() const {
    const float level = volumeToMixerCurve.Evaluate(volumeSO->Value());
    // The blend is linear in decibels: level 0.5 gives -40 dB.
    Service<AudioMixer>().SetVolume(volumeParameterName, Lerp(AudioMixer::silence, 0.0f, level));
}
