#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/name_record.h"
#include "engine/math/random.h"

class SoundDevice;

/// Keeps time for everything that the sources play and, once it has a device, makes it heard.
class Audio final : public System {
public:
    Audio();
    ~Audio() override;

    /// The name of every clip that starts.
    NameRecord played;
    /// For pitches and choices of clip, so that sound never disturbs the rules' generator.
    Random random;

    /// Opens the machine's default output. With none it warns, and the game goes on in silence.
    void OpenDevice();
    void UseDevice(std::unique_ptr<SoundDevice> newDevice);

    SystemOrder Order() const override { return SystemOrder::Audio; }
    void OnPhase(Phase phase) override;

private:
    friend class AudioSource;
    struct Voice;

    void Start(AudioSource& source, const AudioClip& clip, float delay, bool oneShot, float volumeScale = 1);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;
    /// False once the voice has ended.
    bool Advance(Voice& voice);
    void Cut(const Voice& voice);

    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
};
