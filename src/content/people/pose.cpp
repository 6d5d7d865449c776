/*
 * Turns poses into animation clips. `KeyedClip` and `CycleClip` hand `Record` a callback that
 * finds the pose for a time, either between keys or from a function of phase, and `Strike` applies
 * it to the puppet. `Strike` works outward from the trunk, since the legs are solved from the hips
 * and the arms from the chest. Mirroring, moving and blending work on `Pose` values alone, before
 * a puppet is involved.
 */
#include "content/people/pose.h"

#include "content/kits/puppet.h"

namespace {

using namespace bones;

constexpr float shrugShare = 0.14f;  // of the turn toward the hand that the collarbone takes
constexpr float neckShare = 0.45f;   // of the head's turn
constexpr float toeRelease = 0.08f;  // metres above the ground at which bent toes have straightened

Vec3 MirroredPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}

// A reflection in x keeps turns about x and reverses those about y and z: {10, 20, 5} becomes {10,
// -20, -5}.
Vec3 MirroredTurn(Vec3 turn) {
    return {turn.x, -turn.y, -turn.z};
}

void PoseTrunk(Puppet& puppet, const Pose& pose) {
    puppet.SetPosition(Hips, pose.hips);
    puppet.Turn(Hips, pose.hipsTurn);
    // A chest turn of 30 degrees puts 10 on each of the three bones.
    for (const int bone : {Spine, Spine1, Spine2}) puppet.Turn(bone, pose.chest / 3.0f);
    // Reads the rotation of `Spine2`, so the spine must be turned first. The neck goes 0.45 of the
    // way from the chest's rotation to the gaze, which softens the step between them.
    puppet.SetRotation(Neck, Slerp(puppet.Rotation(Spine2), Euler(pose.gaze), neckShare));
    puppet.SetRotation(Head, Euler(pose.gaze));
}

void PoseLeg(Puppet& puppet, int upLeg, const Pose::Foot& foot) {
    const int ankle = upLeg + 2;
    const int toe = upLeg + 3;
    const Quat rotation = Euler(foot.heel, foot.yaw, 0);
    const Vec3 ball = foot.at + axis::up * HumanoidSkeleton().bones[toe].position.y;
    // Works back from the ball of the foot to the ankle. Raising the heel therefore swings the
    // ankle about the ball, which stays where the pose put it.
    const Vec3 target = ball - rotation * puppet.LocalPose(toe).position;

    // Square to the leg, so that the knee keeps its side however high the foot is drawn up.
    const Vec3 kneeward = Cross(target - puppet.Position(upLeg), DirectionOfYaw(foot.yaw + 90));
    puppet.Reach(upLeg, target, kneeward, Puppet::Bend::Knee);
    puppet.SetRotation(ankle, rotation);
    // Bends the toes back by the heel's angle so that they lie flat while the ball is down. The
    // bend fades as the foot rises: with the heel at 30 degrees it is 30 at height 0, 15 at 0.04 m
    // and none from 0.08 m. A negative heel leaves the toes straight.
    puppet.Turn(toe, {-std::max(0.0f, foot.heel) * SmoothStep(toeRelease, 0, foot.at.y), 0, 0});
}

void PoseArm(Puppet& puppet, int shoulder, const NodePose& hold, const Pose::Hand& hand, Vec3 elbow) {
    const int arm = shoulder + 1;
    // `fingers` and `palm` must not be parallel, or their cross product is zero and gives no
    // direction to look along.
    const Quat rotation = hold.rotation * LookRotation(Cross(-hand.fingers, hand.palm), hand.palm);
    // `hand.at` is the middle of the fist, so the wrist is set back from it by the turned
    // `fistCenter`.
    const Vec3 wrist = hold.position + hold.rotation * hand.at - rotation * fistCenter;

    const Vec3 collar = puppet.Position(shoulder);
    // If the wrist lies 50 degrees away from where the upper arm starts, the collarbone turns 7 of
    // them. This comes before `Reach` because it moves the root of the arm.
    const Quat shrug = Slerp(Quat{}, FromToRotation(puppet.Position(arm) - collar, wrist - collar), shrugShare);
    puppet.SetRotation(shoulder, shrug * puppet.Rotation(shoulder));
    puppet.Reach(arm, wrist, elbow, Puppet::Bend::Elbow);
    puppet.SetRotation(arm + 2, rotation);
}

void Strike(Puppet& puppet, const Pose& pose) {
    PoseTrunk(puppet, pose);
    PoseLeg(puppet, LeftUpLeg, pose.leftFoot);
    PoseLeg(puppet, RightUpLeg, pose.rightFoot);

    // The chest's position carries the hold along, but its rotation does not: `hold.turn` is along
    // the model's axes, so a weapon stays level while the trunk leans.
    const NodePose hold{puppet.Position(Spine2) + pose.hold.at, Euler(pose.hold.turn)};
    PoseArm(puppet, LeftShoulder, hold, pose.leftHand, pose.leftElbow);
    PoseArm(puppet, RightShoulder, hold, pose.rightHand, pose.rightElbow);
    // The weapon is put at the hold itself, not at a solved hand, so its aim does not depend on
    // how far either arm can reach.
    puppet.SetPosition(WeaponMount, hold.position);
    puppet.SetRotation(WeaponMount, hold.rotation);
}

}  // namespace

Pose::Foot Pose::Foot::Mirrored() const {
    return {MirroredPoint(at), -yaw, heel};
}

Pose::Hand Pose::Hand::Mirrored() const {
    return {MirroredPoint(at), MirroredPoint(fingers), MirroredPoint(palm)};
}

Pose Pose::With(const std::function<void(Pose&)>& change) const {
    Pose changed = *this;
    change(changed);
    return changed;
}

// Each side is filled from the other and reflected, so mirroring twice gives the first pose back.
Pose Pose::Mirrored() const {
    return {.hips = MirroredPoint(hips),
            .hipsTurn = MirroredTurn(hipsTurn),
            .chest = MirroredTurn(chest),
            .gaze = MirroredTurn(gaze),
            .leftFoot = rightFoot.Mirrored(),
            .rightFoot = leftFoot.Mirrored(),
            .hold = {MirroredPoint(hold.at), MirroredTurn(hold.turn)},
            .leftHand = rightHand.Mirrored(),
            .rightHand = leftHand.Mirrored(),
            .leftElbow = MirroredPoint(rightElbow),
            .rightElbow = MirroredPoint(leftElbow)};
}

Pose Pose::Moved(Vec3 offset) const {
    return With([offset](Pose& moved) {
        // The hold, hands and elbows are left out because they are told from the chest, which
        // follows the hips. Moving them too would count the offset twice.
        for (Vec3* point : {&moved.hips, &moved.leftFoot.at, &moved.rightFoot.at}) *point += offset;
    });
}

// Undoes what `PoseArm` applies later. With an unturned hold at z 0.3, a hand at z 0.5 becomes
// 0.2. Uses this pose's hold, so set that before calling; a later change to it carries the hand
// along.
Pose::Hand Pose::FromChest(const Hand& hand) const {
    const Quat intoHold = Inverse(Euler(hold.turn));
    return {intoHold * (hand.at - hold.at), intoHold * hand.fingers, intoHold * hand.palm};
}

// `t` may leave 0 to 1, which lets an ease overshoot its key. Angles are mixed as plain numbers,
// so halfway from 170 to -170 is 0, not 180.
Pose LerpUnclamped(const Pose& from, const Pose& to, float t) {
    const auto mix = [t](const auto& a, const auto& b) { return LerpUnclamped(a, b, t); };
    const auto mixFeet = [&](const Pose::Foot& a, const Pose::Foot& b) {
        return Pose::Foot{mix(a.at, b.at), mix(a.yaw, b.yaw), mix(a.heel, b.heel)};
    };
    const auto mixHands = [&](const Pose::Hand& a, const Pose::Hand& b) {
        return Pose::Hand{mix(a.at, b.at), mix(a.fingers, b.fingers), mix(a.palm, b.palm)};
    };
    return {.hips = mix(from.hips, to.hips),
            .hipsTurn = mix(from.hipsTurn, to.hipsTurn),
            .chest = mix(from.chest, to.chest),
            .gaze = mix(from.gaze, to.gaze),
            .leftFoot = mixFeet(from.leftFoot, to.leftFoot),
            .rightFoot = mixFeet(from.rightFoot, to.rightFoot),
            .hold = {mix(from.hold.at, to.hold.at), mix(from.hold.turn, to.hold.turn)},
            .leftHand = mixHands(from.leftHand, to.leftHand),
            .rightHand = mixHands(from.rightHand, to.rightHand),
            .leftElbow = mix(from.leftElbow, to.leftElbow),
            .rightElbow = mix(from.rightElbow, to.rightElbow)};
}

// `keys` must not be empty and must be in order of time, since the last one sets the clip's
// length.
AnimationClip KeyedClip(const std::vector<Keyframe<Pose>>& keys) {
    return Record(HumanoidSkeleton(), keys.back().time, /*loops=*/false,
                  [&](Puppet& puppet, float time) { Strike(puppet, ValueAt(keys, time)); });
}

// `duration` must not be zero, and the poses at phases 0 and 1 should match, or the loop jumps.
AnimationClip CycleClip(float duration, const std::function<Pose(float phase)>& poseAt) {
    return Record(HumanoidSkeleton(), duration, /*loops=*/true,
                  [&](Puppet& puppet, float time) { Strike(puppet, poseAt(time / duration)); });
}
