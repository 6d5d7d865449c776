/*
 * Bakes keyframes into evenly spaced samples once, so that playing a clip only has to mix two
 * neighbours. `BakeKeys` and `BakeTurns` produce the lists that a track holds;
 * `AnimationTrack::Sample` reads them back by progress, and `Blend` mixes two finished poses with
 * the same `Mix`.
 */
#include "engine/animation/animation_clip.h"

namespace {

constexpr float bakedSamplesPerSecond = 60;

Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, t);
}

/// Far cheaper than a spherical blend, and as good between poses that lie close together.
Quat Mix(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same turn, so a negative dot flips `to` and keeps the
    // mix on the short way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

template <class T>
void SampleInto(const std::vector<T>& samples, float progress, T& value) {
    if (samples.empty()) return;
    // With 5 samples, progress 0.6 gives place 2.4: samples 2 and 3, mixed by 0.4. Progress 1 has
    // no next sample and takes the last.
    const float place = progress * static_cast<float>(samples.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    value = index + 1 < samples.size() ? Mix(samples[index], samples[index + 1], place - static_cast<float>(index))
                                       : samples.back();
}

}  // namespace

NodePose Blend(const NodePose& from, const NodePose& to, float t) {
    return {Mix(from.position, to.position, t), Mix(from.rotation, to.rotation, t), Mix(from.scale, to.scale, t)};
}

void AnimationTrack::Sample(float progress, NodePose& pose) const {
    SampleInto(positions, progress, pose.position);
    SampleInto(rotations, progress, pose.rotation);
    SampleInto(scales, progress, pose.scale);
}

std::vector<Vec3> BakeKeys(float duration, const std::vector<Keyframe<Vec3>>& keys) {
    std::vector<Vec3> samples;
    if (keys.empty()) return samples;
    // At least one step, so a duration of 0 does not divide by zero below. Half a second gives 30
    // steps and 31 samples.
    const int steps = std::max(1, CeilToInt(duration * bakedSamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        samples.push_back(ValueAt(keys, duration * static_cast<float>(step) / static_cast<float>(steps)));
    }
    return samples;
}

std::vector<Quat> BakeTurns(float duration, const std::vector<Keyframe<Vec3>>& eulerKeys) {
    std::vector<Quat> samples;
    // The angles are interpolated before they become quaternions, so a full turn between two keys
    // still goes round.
    for (const Vec3& angles : BakeKeys(duration, eulerKeys)) samples.push_back(Euler(angles));
    return samples;
}
