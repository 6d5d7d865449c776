#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

/// An output that mixes clips on a fixed number of channels. One can be open at a time.
class SoundDevice {
public:
    using Channel = std::size_t;

    struct Playback {
        float gain = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const Playback&) const = default;
    };

    /// The machine's default output; none when it has none.
    static std::unique_ptr<SoundDevice> Open();
    /// A mono output that plays only into `Render`.
    static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// The channel is the caller's until it is released. None when all are busy.
    std::optional<Channel> Play(const AudioClip& clip, const Playback& playback);
    void Adjust(Channel channel, const Playback& playback);
    void Stop(Channel channel);
    /// The device runs a little behind the game's clock, so a released channel plays on to the end of its clip.
    void Release(Channel channel);

    void Render(std::span<float> samples);

private:
    struct ChannelState {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        Playback playback;
        bool taken = false;
    };
    struct Buffer {
        const AudioClip* clip = nullptr;
        unsigned id = 0;
    };

    class Connection;

    explicit SoundDevice(std::unique_ptr<Connection> connection);
    static std::unique_ptr<SoundDevice> Over(std::unique_ptr<Connection> connection);

    void ReclaimFinished();
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::vector<ChannelState> channels;
    std::vector<Buffer> buffers;
};
