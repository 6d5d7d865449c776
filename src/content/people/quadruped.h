#pragma once

#include "content/kits/puppet.h"

/// The frame of a four-legged animal that faces +z, and the motions that all of them share. Sizes are metres.
struct Quadruped {
    enum Bone : int {
        Body,
        Chest,
        Rump,
        Neck,
        Head,
        Tail,
        RightEar,
        RightForeLeg,  // each leg is three bones: thigh, shank and foot
        RightHindLeg = RightForeLeg + 3,
        LeftEar = RightHindLeg + 3,
        LeftForeLeg,
        LeftHindLeg = LeftForeLeg + 3,
    };

    float legLength = 1;   // from the shoulder or the hip to the ground
    float halfLength = 1;  // from the middle to the shoulders, and to the hips
    float halfWidth = 1;   // from the middle to the legs
    Vec3 neck;
    Vec3 head;
    Vec3 ear;  // the right one
    Vec3 tail;

    /// The left twin of a right bone; any other bone is its own.
    static int LeftOf(int bone) { return bone >= RightEar && bone < LeftEar ? bone + LeftEar - RightEar : bone; }

    Skeleton MakeSkeleton() const;
    /// Binds a trunk so that the back can arch.
    Form BoundAsTrunk(const Form& trunk) const;
    /// All four, which taper from `thickness` and end in a foot.
    Form Legs(float thickness, Color thigh, Color shank, Color foot) const;

    /// Looks about, and bends the neck by `stoop` degrees to graze or sniff.
    AnimationClip Idle(float stoop) const;
    /// One bound takes `seconds`, and covers the ground at `speed`.
    AnimationClip Gallop(float seconds, float speed) const;
};
