#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A mono recording that never changes. It is shared by pointer, and must outlive every world that plays it.
class AudioClip {
public:
    /// The asset "sounds/<name>.wav". Only its header is read now. Throws `AssetError` when it is missing or broken.
    explicit AudioClip(std::string name);
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(sampleRate); }

    /// An asset's samples stay on the disk, and are read again at every call.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::string name;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
    std::string path;
    std::vector<std::int16_t> heldSamples;
};

/// Some entries may be empty.
using AudioClips = std::vector<const AudioClip*>;
