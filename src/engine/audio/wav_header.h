#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory.");

/// The start of the one kind of sound file that the game uses: mono 16-bit WAV with no extra chunks.
struct WavHeader {
    static constexpr std::uint32_t bytesPerSample = 2;

    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t remainingBytes = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // plain samples
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = bytesPerSample;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    static WavHeader For(std::uint32_t sampleRate, std::uint32_t sampleCount) {
        const std::uint32_t dataBytes = sampleCount * bytesPerSample;
        return {.remainingBytes = dataBytes + 36,
                .sampleRate = sampleRate,
                .bytesPerSecond = sampleRate * bytesPerSample,
                .dataBytes = dataBytes};
    }

    bool operator==(const WavHeader&) const = default;
};
