/*
 * Keeps a list of voices and moves each along the real-time clock, so a clip lasts as long with no
 * device as with one. Sources add voices through Start and end them through Stop, and at the end
 * of a frame Advance brings the voices up to date and drops those that are over. A voice that
 * holds a device channel passes its changes on there and gives the channel back when it ends.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_device.h"
#include "engine/scene/world.h"

/// One clip that a source is playing, or waiting to play.
struct Audio::Voice {
    Handle<AudioSource> source;
    const AudioClip* clip = nullptr;
    bool oneShot = false;
    float volumeScale = 1;  // of the source's volume
    double advancedAt = 0;  // real time; in the future during a delay
    double position = 0;    // seconds into the clip
    bool begun = false;
    std::optional<SoundDevice::Channel> channel;
};

namespace {

constexpr float lowestPitch = 0.01f;

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
    UseDevice(SoundDevice::Open());
    if (!device) Log::Warning("No sound device could be opened; the game will be silent.");
}

void Audio::UseDevice(std::unique_ptr<SoundDevice> newDevice) {
    // A channel is a number on the old device and means nothing on the new one. Voices that have
    // begun run on unheard; those still in their delay will sound on the new device.
    for (Voice& voice : voices) voice.channel.reset();
    device = std::move(newDevice);
}

void Audio::OnPhase(Phase phase) {
    if (phase == Phase::EndFrame) std::erase_if(voices, [this](Voice& voice) { return !Advance(voice); });
}

void Audio::Start(AudioSource& source, const AudioClip& clip, float delay, bool oneShot, float volumeScale) {
    Voice voice{source, &clip, oneShot, volumeScale, Time().RealNow() + std::max(0.0f, delay)};
    // Advancing at once starts a clip without delay in this very call. A clip of no length ends
    // here and is not stored.
    if (Advance(voice)) voices.push_back(voice);
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.source.Get() != &source || (voice.oneShot && !oneShotsToo)) return false;
        Cut(voice);
        return true;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

bool Audio::Advance(Voice& voice) {
    if (!voice.source || !voice.source->CanSound()) {
        Cut(voice);
        return false;
    }
    const double now = Time().RealNow();
    if (now < voice.advancedAt) return true;

    const AudioSource& source = *voice.source;
    const SoundDevice::Playback playback{
        Clamp01(source.volume) * voice.volumeScale * Service<AudioMixer>().Gain(source.mixer),
        std::max(lowestPitch, source.pitch), source.loop && !voice.oneShot};
    if (std::exchange(voice.begun, true)) {
        // Half a second at pitch 2 moves the clip on by one second.
        voice.position += (now - voice.advancedAt) * playback.pitch;
        if (voice.channel) device->Adjust(*voice.channel, playback);
    } else {
        played.Add(voice.clip->Name());
        // The channel stays empty when all are busy, and the voice then keeps time unheard.
        if (device) RunGuarded([&] { voice.channel = device->Play(*voice.clip, playback); });
    }
    voice.advancedAt = now;

    const double length = voice.clip->Length();
    // 4.5 s into a 2 s loop becomes 0.5 s, so a voice whose looping is switched off ends with the
    // current pass.
    if (playback.loop && length > 0) voice.position = std::fmod(voice.position, length);
    if (voice.position < length) return true;

    if (voice.channel) device->Release(*voice.channel);
    return false;
}

void Audio::Cut(const Voice& voice) {
    if (!voice.channel) return;
    device->Stop(*voice.channel);
    device->Release(*voice.channel);
}
