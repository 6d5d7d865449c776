#pragma once

#include <string_view>

/// The parts of a humanoid rig that rules and the IK pass find by what they are, whatever the rig calls them.
enum class HumanBone {
    Hips,
    Spine,
    Chest,  // may be missing
    Neck,
    Head,
    LeftUpperArm,
    RightUpperArm,
    LeftForearm,
    RightForearm,
    LeftHand,
    RightHand,
    LeftThigh,
    RightThigh,
    LeftShin,
    RightShin,
    LeftFoot,
    RightFoot,
    LeftToes,
    RightToes,
    RightFinger,  // a finger of the right hand whose first child marks its direction
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightFinger) + 1;

enum class BodySide { Left, Right };

/// A rig's bone names may carry a prefix that ends in ':'; bones are matched on what follows the last one.
inline std::string_view StrippedName(std::string_view name) {
    const auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}
