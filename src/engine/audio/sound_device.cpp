/*
 * Plays clips through OpenAL on a fixed set of sources, with one buffer for each clip, shared by
 * the channels that play it. Play takes an idle channel, which is then the caller's to adjust and
 * stop until Release. A released channel becomes idle only when a later Play finds that it has
 * fallen silent. The same sweep frees the buffers of long clips that no channel holds, while short
 * ones stay loaded as long as the device lives.
 */
#include "engine/audio/sound_device.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr int channelCount = 48;
constexpr float longestKeptClip = 5;  // seconds; music and weather leave memory when they have stopped

/// Discards standard error while it lives. On a machine with no sound card the drivers fill a screen with complaints.
class MutedStandardError {
public:
    MutedStandardError() {
        // Standard error is redirected only when a copy was saved to put back. The redirection
        // holds for the whole process, other threads included.
        if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    }

    ~MutedStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
        close(sink);
    }

private:
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
};

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Apply(ALuint source, const SoundDevice::Playback& playback) {
    alSourcef(source, AL_GAIN, playback.gain);
    alSourcef(source, AL_PITCH, playback.pitch);
    alSourcei(source, AL_LOOPING, playback.loop);
}

}  // namespace

/// Owns a device and its context, either of which may have failed to open.
class SoundDevice::Connection {
public:
    Connection(ALCdevice* device, const int* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }

    ~Connection() {
        if (context) {
            // A context must not be current when it is destroyed, and must be gone before its
            // device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* const device;
    ALCcontext* const context;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // Nothing has a place in space, so the headphone filter would only colour the sound.
    constexpr int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // Lives until the function returns, so it also covers the opening in the return statement.
    const MutedStandardError muted;
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), attributes));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

std::unique_ptr<SoundDevice> SoundDevice::Over(std::unique_ptr<Connection> connection) {
    // A device that opened without a context is closed again here, as the connection goes out of
    // scope.
    if (!connection->context) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), channels(channelCount) {
    for (ChannelState& channel : channels) alGenSources(1, &channel.source);
}

SoundDevice::~SoundDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // The context is still current, since the connection is destroyed after this body.
    for (const ChannelState& channel : channels) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
}

std::optional<SoundDevice::Channel> SoundDevice::Play(const AudioClip& clip, const Playback& playback) {
    // Channels are reclaimed only here, so this must come before the search for an idle one.
    ReclaimFinished();
    const auto idle = std::ranges::find(channels, nullptr, &ChannelState::clip);
    if (idle == channels.end()) return std::nullopt;

    // BufferOf may throw when the clip's file cannot be read. The channel is not yet marked as
    // used then, and stays idle.
    alSourcei(idle->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    *idle = {idle->source, &clip, playback, true};
    Apply(idle->source, playback);
    alSourcePlay(idle->source);
    return idle - channels.begin();
}

void SoundDevice::Adjust(Channel channel, const Playback& playback) {
    ChannelState& state = channels[channel];
    // Audio calls this for its heard voices at every frame, so settings that have not changed are
    // not sent again.
    if (state.playback == playback) return;
    state.playback = playback;
    Apply(state.source, playback);
}

void SoundDevice::Stop(Channel channel) {
    alSourceStop(channels[channel].source);
}

void SoundDevice::Release(Channel channel) {
    // The clip stays set, which keeps the channel from being reused while it still sounds.
    channels[channel].taken = false;
}

void SoundDevice::Render(std::span<float> samples) {
    // The loopback output is mono, so the number of frames is the number of floats.
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

void SoundDevice::ReclaimFinished() {
    for (ChannelState& channel : channels) {
        if (!channel.clip || channel.taken || IsSounding(channel.source)) continue;
        // Detaching the buffer is what allows it to be deleted below.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.clip = nullptr;
    }
    std::erase_if(buffers, [this](const Buffer& buffer) {
        // Buffers point to their clips and read them here, so a clip must live as long as its
        // buffer. One of exactly 5 s is kept.
        if (buffer.clip->Length() <= longestKeptClip) return false;
        if (std::ranges::count(channels, buffer.clip, &ChannelState::clip) > 0) return false;
        alDeleteBuffers(1, &buffer.id);
        return true;
    });
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    const auto found = std::ranges::find(buffers, &clip, &Buffer::clip);
    if (found != buffers.end()) return found->id;

    // Read before the entry is added, so a failure leaves no entry without a buffer behind. OpenAL
    // copies the samples, and the vector can go at the end.
    const std::vector<std::int16_t> samples = clip.ReadSamples();
    Buffer& buffer = buffers.emplace_back(&clip);
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 clip.SampleRate());
    return buffer.id;
}
