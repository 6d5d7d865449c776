/*
 * Poses a skeleton bone by bone and samples such poses into an animation clip. Poses are kept
 * relative to the parent, while the setters take model space and convert through the parent's pose
 * of that moment, so a parent has to be set before its children. Record runs a callback on a
 * puppet for each sample, and a gait gives foot positions from which that callback can make
 * targets for Reach.
 */
#include "content/kits/puppet.h"

#include "engine/animation/two_bone.h"

namespace {

constexpr float framesPerSecond = 60;

/// Shrinks a list of samples that never change to one.
template <class T>
void Compact(std::vector<T>& samples) {
    // Compared with the first sample and not with the neighbour, so a slow drift does not pass as
    // rest. Needs at least one sample; Record takes two or more.
    const auto isLikeFirst = [&](const T& sample) { return glm::length(sample - samples.front()) < 1e-5f; };
    if (std::ranges::all_of(samples, isLikeFirst)) samples = std::vector{samples.front()};
}

// The bone's +y is turned against `direction`, because the next bone lies on its -y. The hinge
// settles the twist about that line, which the direction alone leaves open.
Quat LimbRotation(Vec3 direction, Vec3 hinge) {
    return LookRotation(Cross(hinge, -direction), -direction);
}

}  // namespace

Puppet::Puppet(const Skeleton& skeleton) : skeleton(skeleton) {
    for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) poses.push_back(skeleton.RestPose(bone));
}

Vec3 Puppet::Position(int bone) const {
    Vec3 position;
    // Carries the bone's origin up through each ancestor. For `noParent` the loop does not run,
    // which lets SetPosition treat a root like any other bone.
    for (; bone != Skeleton::noParent; bone = skeleton.bones[bone].parent) {
        position = poses[bone].position + poses[bone].rotation * position;
    }
    return position;
}

Quat Puppet::Rotation(int bone) const {
    return bone == Skeleton::noParent ? Quat{} : Rotation(skeleton.bones[bone].parent) * poses[bone].rotation;
}

void Puppet::SetPosition(int bone, Vec3 position) {
    const int parent = skeleton.bones[bone].parent;
    poses[bone].position = Inverse(Rotation(parent)) * (position - Position(parent));
}

void Puppet::SetRotation(int bone, Quat rotation) {
    poses[bone].rotation = glm::normalize(Inverse(Rotation(skeleton.bones[bone].parent)) * rotation);
}

void Puppet::Reach(int upper, Vec3 target, Vec3 pointing, Bend bend) {
    // Lengths come from the current poses, not from the rest pose, so moving a lower bone changes
    // the reach.
    const float upperLength = Length(poses[upper + 1].position);
    const float lowerLength = Length(poses[upper + 2].position);
    const TwoBoneReach reach = TwoBoneReach::Solve(target - Position(upper), upperLength, lowerLength, pointing);
    const Vec3 hinge = bend == Bend::Knee ? reach.side : -reach.side;
    // The upper bone goes first: the second call converts through the rotation that its parent has
    // by then.
    SetRotation(upper, LimbRotation(reach.joint, hinge));
    SetRotation(upper + 1, LimbRotation(reach.end - reach.joint, hinge));
}

AnimationClip Record(const Skeleton& skeleton, float duration, bool loops,
                     const std::function<void(Puppet&, float time)>& pose) {
    AnimationClip clip{duration, loops};
    for (const auto& bone : skeleton.bones) clip.tracks.push_back({.node = bone.name});

    const Puppet atRest(skeleton);
    // Rounded up, so 0.51 s gives 31 steps and 32 samples, the last exactly at the end. At least
    // one step keeps a clip of no length from dividing by zero.
    const int steps = std::max(1, CeilToInt(duration * framesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        // A fresh copy, so that nothing from one sample's pose leaks into the next.
        Puppet puppet = atRest;
        pose(puppet, duration * static_cast<float>(step) / static_cast<float>(steps));
        for (int bone = 0; bone < std::ssize(clip.tracks); ++bone) {
            clip.tracks[bone].positions.push_back(puppet.LocalPose(bone).position);
            clip.tracks[bone].rotations.push_back(puppet.LocalPose(bone).rotation);
        }
    }
    for (AnimationTrack& track : clip.tracks) {
        Compact(track.positions);
        Compact(track.rotations);
    }
    return clip;
}

Vec3 Gait::FootAt(float phase) const {
    phase = Repeat(phase, 1);
    // Half the ground that passes during contact. By default that is 2 * 0.33 / 2 = 0.33 m, so the
    // foot slides from z = 0.33 to -0.33.
    const float front = stride * contact / 2;
    if (phase <= contact) return {0, 0, front - stride * phase};

    // The foot leaves and meets the ground still moving backward, and is highest early, while it trails.
    const float swing = InverseLerp(contact, 1, phase);
    // Zero at both ends, so the foot still lands on `front`. SmoothStep has no speed there, and
    // this term supplies it: -stride for each unit of phase, the same as on the ground.
    const float overshoot = stride * (1 - contact) * swing * (1 - swing) * (2 * swing - 1);
    // The power moves the highest point from the middle of the swing to about 0.44 of it.
    return {0, lift * std::sin(pi * std::pow(swing, 0.85f)), Lerp(-front, front, SmoothStep(0, 1, swing)) + overshoot};
}
