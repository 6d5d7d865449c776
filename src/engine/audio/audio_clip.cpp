/*
 * Loads clips in two steps: the constructor checks an asset's header against the file's size, and
 * ReadSamples fetches the sound itself when it is wanted. A clip made from samples in memory skips
 * both, and its empty path marks it as such.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/audio/wav_header.h"
#include "engine/core/assets.h"

namespace {

[[noreturn]] void ThrowBroken(const std::string& path) {
    throw AssetError(fmt::format("The sound \"{}\" is broken.", path));
}

}  // namespace

AudioClip::AudioClip(std::string clipName)
    : name(std::move(clipName)), path(AssetPath(fmt::format("sounds/{}.wav", name))) {
    std::ifstream file(path, std::ios::binary);
    WavHeader header;
    // A failed or short read leaves the stream failed, which the check below catches. Going to the
    // end lets tellg give the file's size.
    file.read(reinterpret_cast<char*>(&header), sizeof header).seekg(0, std::ios::end);
    sampleRate = static_cast<int>(header.sampleRate);
    sampleCount = header.dataBytes / WavHeader::bytesPerSample;

    const bool whole = file && static_cast<std::size_t>(file.tellg()) == sizeof header + header.dataBytes;
    // Rebuilding the header checks every field at once. An odd size fails too: 5 data bytes give 2
    // samples, whose header says 4.
    if (!whole || sampleRate <= 0 || header != WavHeader::For(sampleRate, sampleCount)) ThrowBroken(path);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate), sampleCount(samples.size()), heldSamples(std::move(samples)) {}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    if (path.empty()) return heldSamples;

    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream file(path, std::ios::binary);
    file.seekg(sizeof(WavHeader));
    if (!file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * WavHeader::bytesPerSample)) {
        ThrowBroken(path);
    }
    return samples;
}
