#pragma once

#include "content/people/humanoid.h"

/// What a person does at one moment, told by where the hands and feet are; knees and elbows are solved when the clip
/// is made. Positions are metres at life size, and turns are Euler angles. The default stands at ease.
///
///     const Pose ducked = standing.With([](Pose& p) { p.hips.y = 0.5f; p.chest.x = 40; });
///     const AnimationClip duck = KeyedClip({{0, standing}, {0.2f, ducked, Ease::OutBack}, {1, standing}});
struct Pose {
    struct Foot {
        Vec3 at;         // under the ball of the foot
        float yaw = 0;   // the knee follows it
        float heel = 0;  // degrees that the heel is raised

        Foot Mirrored() const;
    };

    /// In the space of the `hold`.
    struct Hand {
        Vec3 at;  // the middle of the fist
        Vec3 fingers = -axis::up;
        Vec3 palm;

        Hand Mirrored() const;
        Hand Moved(Vec3 offset) const { return {at + offset, fingers, palm}; }
    };

    /// The weapon's place, which carries both hands along. With no weapon, leave it and the hands follow the chest.
    struct Hold {
        Vec3 at;  // from the chest, along the model's axes
        Vec3 turn;
    };

    Vec3 hips{0, 0.89f, 0};
    Vec3 hipsTurn;
    Vec3 chest;  // the turn from the hips, shared along the spine
    Vec3 gaze;   // the head's turn in the model's space, so that it stays steady while the body moves
    Foot leftFoot{{-0.16f, 0, 0.13f}, -10};
    Foot rightFoot{{0.16f, 0, 0.13f}, 10};
    Hold hold;
    Hand leftHand{.at = {-0.33f, -0.47f, 0.05f}, .palm = axis::right};
    Hand rightHand{.at = {0.33f, -0.47f, 0.05f}, .palm = -axis::right};
    // Where the elbows point, along the model's axes.
    Vec3 leftElbow{-0.5f, -0.5f, -0.7f};
    Vec3 rightElbow{0.5f, -0.5f, -0.7f};

    /// A changed copy.
    Pose With(const std::function<void(Pose&)>& change) const;
    /// Left for right.
    Pose Mirrored() const;
    /// All of it, feet too.
    Pose Moved(Vec3 offset) const;
    /// Brings a hand that is placed from the chest, along the model's axes, into the space of the hold.
    Hand FromChest(const Hand& hand) const;
};

Pose LerpUnclamped(const Pose& from, const Pose& to, float t);

/// Plays once, and ends at the last key.
AnimationClip KeyedClip(const std::vector<Keyframe<Pose>>& keys);
/// Loops. `poseAt` is asked for phases from 0 to 1.
AnimationClip CycleClip(float duration, const std::function<Pose(float phase)>& poseAt);
