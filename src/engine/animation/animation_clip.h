#pragma once

#include <string>
#include <vector>

#include "engine/math/ease.h"
#include "engine/math/rotation.h"

/// Where a node stands in its parent.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// Rotations take the short way round.
NodePose Blend(const NodePose& from, const NodePose& to, float t);

/// How one node moves in a clip. Each list holds samples evenly spaced from the clip's start to its end, both included;
/// a single sample holds throughout, and an empty list leaves that part of the node's pose alone.
struct AnimationTrack {
    std::string node;  // a name below the animator's node; empty for that node itself
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;

    /// Overwrites the parts that the track moves. `progress` runs from 0 to 1.
    void Sample(float progress, NodePose& pose) const;
};

/// A motion of named nodes. Made once, and shared by all who play it.
struct AnimationClip {
    float duration = 1;  // seconds
    bool loops = false;
    std::vector<AnimationTrack> tracks;
};

template <class T>
struct Keyframe {
    float time = 0;  // seconds
    T value;
    Ease ease = Ease::InOutSine;  // of the way here from the key before
};

/// `keys` are in rising order of time, and at least one. The first and the last hold before and after their times.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

// A track's samples, from keys.
std::vector<Vec3> BakeKeys(float duration, const std::vector<Keyframe<Vec3>>& keys);
std::vector<Quat> BakeTurns(float duration, const std::vector<Keyframe<Vec3>>& eulerKeys);
