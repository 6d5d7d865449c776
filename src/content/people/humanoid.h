#pragma once

#include "content/kits/skeleton.h"
#include "engine/animation/human_bone.h"

/// The bones of every person, as indices into `HumanoidSkeleton`.
namespace bones {

enum Bone : int {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    HeadTopEnd,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToeBase,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToeBase,
    RightHandIndex1,
    RightHandIndex2,
    WeaponMount,  // in the right hand, with +z along the barrel; a clip may move it while that hand is busy
};

/// The left twin of a right bone; any other bone is its own.
constexpr int LeftOf(int bone) {
    return bone >= RightShoulder && bone <= RightToeBase ? bone + LeftShoulder - RightShoulder : bone;
}

}  // namespace bones

/// A person 1.8 m tall who faces +z with the arms a little spread. Limbs run along their bones' -y; on both hands
/// -x runs toward the fingers and +y is the palm side.
const Skeleton& HumanoidSkeleton();

/// What each of its bones is, for an animation graph's `SetHumanoid`.
const std::vector<std::pair<HumanBone, std::string>>& HumanoidRoles();

/// The middle of what a fist holds, in the space of either hand.
inline constexpr Vec3 fistCenter{-0.075f, 0.025f, 0};
