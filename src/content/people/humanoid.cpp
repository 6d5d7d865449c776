/*
 * Builds the one skeleton that bodies, outfits and animation share, and names the role of its
 * bones. MakeHumanoid appends the spine, the right limbs, the left limbs and then the finger and
 * weapon bones. That order must match the Bone enum, since bones are looked up by index. Positions
 * and rotations are given in the model's space, not relative to the parent.
 */
#include "content/people/humanoid.h"

namespace {

using namespace bones;

constexpr float armSpread = 40;  // degrees from hanging
constexpr float upperArmLength = 0.27f;
constexpr float forearmLength = 0.25f;

/// `side` is 1 for the right and -1 for the left.
void AddLimbs(Skeleton& skeleton, const std::string& prefix, float side) {
    // Returns the new bone's index, which serves as the parent of the next one down the limb.
    const auto add = [&](const char* name, int parent, Vec3 position, Quat rotation = {}) {
        skeleton.bones.emplace_back(prefix + name, parent, position, rotation);
        return static_cast<int>(skeleton.bones.size()) - 1;
    };
    const Quat spread = Euler(0, 0, side * armSpread);
    // Points down and outward on either side. The right elbow comes to about (0.42, 1.11, 0).
    const Vec3 down = spread * -axis::up;
    const Vec3 shoulder{side * 0.245f, 1.315f, 0};
    // Swaps the signs per side so that on both hands -x runs to the fingers and +y faces the body.
    const Quat palmInward = LookRotation(side * axis::forward, -side * axis::right);

    int bone = add("Shoulder", Spine2, {side * 0.07f, shoulder.y, 0});
    bone = add("Arm", bone, shoulder, spread);
    bone = add("ForeArm", bone, shoulder + down * upperArmLength, spread);
    add("Hand", bone, shoulder + down * (upperArmLength + forearmLength), spread * palmInward);

    const float legX = side * 0.115f;
    bone = add("UpLeg", Hips, {legX, 0.85f, 0});
    bone = add("Leg", bone, {legX, 0.48f, 0});
    bone = add("Foot", bone, {legX, 0.12f, 0});
    add("ToeBase", bone, {legX, 0.03f, 0.13f});
}

Skeleton MakeHumanoid() {
    Skeleton skeleton{{
        {"Hips", Skeleton::noParent, {0, 0.9f, 0}},
        {"Spine", Hips, {0, 0.99f, 0}},
        {"Spine1", Spine, {0, 1.1f, 0}},
        {"Spine2", Spine1, {0, 1.22f, 0}},
        {"Neck", Spine2, {0, 1.38f, 0}},
        {"Head", Neck, {0, 1.44f, 0}},
        {"HeadTop_End", Head, {0, 1.8f, 0}},
    }};
    AddLimbs(skeleton, "Right", 1);
    AddLimbs(skeleton, "Left", -1);

    const Mat4 hand = skeleton.BindMatrix(RightHand);
    // A copy, because the emplace_back calls below may move the bones and leave a reference
    // dangling.
    const Quat handRotation = skeleton.bones[RightHand].rotation;
    skeleton.bones.emplace_back("RightHandIndex1", RightHand, TransformPoint(hand, {-0.11f, 0, 0.045f}), handRotation);
    skeleton.bones.emplace_back("RightHandIndex2", RightHandIndex1, TransformPoint(hand, {-0.17f, 0.03f, 0.045f}),
                                handRotation);
    // The mount's +z runs along the fingers.
    skeleton.bones.emplace_back("WeaponMount", RightHand, TransformPoint(hand, fistCenter),
                                LookRotation(handRotation * -axis::right, axis::forward));
    return skeleton;
}

}  // namespace

const Skeleton& HumanoidSkeleton() {
    static const Skeleton skeleton = MakeHumanoid();
    return skeleton;
}

const std::vector<std::pair<HumanBone, std::string>>& HumanoidRoles() {
    using enum HumanBone;
    // The enumerators here are HumanBone's, which hide the bone indices of the same names inside
    // this function. The strings must equal the skeleton's bone names. Spine1, the shoulders, the
    // head's end, the fingertip and the weapon mount have no role.
    static const std::vector<std::pair<HumanBone, std::string>> roles{
        {Hips, "Hips"},
        {Spine, "Spine"},
        {Chest, "Spine2"},
        {Neck, "Neck"},
        {Head, "Head"},
        {LeftUpperArm, "LeftArm"},
        {RightUpperArm, "RightArm"},
        {LeftForearm, "LeftForeArm"},
        {RightForearm, "RightForeArm"},
        {LeftHand, "LeftHand"},
        {RightHand, "RightHand"},
        {LeftThigh, "LeftUpLeg"},
        {RightThigh, "RightUpLeg"},
        {LeftShin, "LeftLeg"},
        {RightShin, "RightLeg"},
        {LeftFoot, "LeftFoot"},
        {RightFoot, "RightFoot"},
        {LeftToes, "LeftToeBase"},
        {RightToes, "RightToeBase"},
        {RightFinger, "RightHandIndex1"},
    };
    return roles;
}
