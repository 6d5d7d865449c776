#include "modes/zombie/hero/zombie_arm.h"

#include "engine/animation/animator.h"

namespace {

constexpr float tinyReach = 1e-6f;   // squared metres: a target this near the shoulder gives no direction
constexpr float weakBend = 0.1f;     // squared length below which a bend direction is not trusted
constexpr float steepReach = 0.85f;  // |y| of a reach so near the vertical that world up cannot set the bend
constexpr float shortestSlack = 0.001f, longestSlack = 0.002f;  // metres kept from a folded or a straight arm

/// `v` without its part along the unit `along`, normalised (zero when nearly nothing is left).
Vec3 Square(Vec3 v, Vec3 along) {
    return Normalized(v - along * Dot(v, along));
}

}  // namespace

ZombieArm::ZombieArm(Animator& animator, bool right)
    : shoulder(animator.Bone(right ? HumanBone::RightUpperArm : HumanBone::LeftUpperArm)),
      elbow(animator.Bone(right ? HumanBone::RightForearm : HumanBone::LeftForearm)),
      wrist(animator.Bone(right ? HumanBone::RightHand : HumanBone::LeftHand)) {}

void ZombieArm::SolvePositions(Vec3 point, Vec3 pole, Vec3& joint, Vec3& wristPoint) const {
    const Vec3 s = shoulder->Position(), e = elbow->Position(), w = wrist->Position();
    Vec3 dir = point - s;
    float d = Length(dir);
    dir = d * d > tinyReach ? dir / d : Normalized(w - s);

    Vec3 bend = Square(pole, dir);
    if (SqrLength(bend) < weakBend) bend = Square(e - s, dir);
    if (SqrLength(bend) < weakBend) {
        bend = Normalized(Cross(dir, std::abs(dir.y) >= steepReach ? axis::right : axis::up));
    }

    const float a = Distance(s, e), b = Distance(e, w);
    d = std::max(std::abs(a - b) + shortestSlack, std::min(d, a + b - longestSlack));
    const float x = (a * a - b * b + d * d) / (2 * d);
    const float h = std::sqrt(std::max(a * a - x * x, 0.0f));
    joint = s + dir * x + bend * h;
    wristPoint = s + dir * d;
}

Vec3 ZombieArm::ForearmTowards(Vec3 point, Vec3 pole) const {
    Vec3 joint, wristPoint;
    SolvePositions(point, pole, joint, wristPoint);
    return Normalized(wristPoint - joint);
}

void ZombieArm::ReachFor(Vec3 point, Quat rotation, Vec3 pole, float weight) const {
    if (weight <= 0 || SqrLength(point - shoulder->Position()) < tinyReach) return;
    const Quat animatedHand = wrist->Rotation();
    const Quat animatedUpper = shoulder->LocalRotation(), animatedFore = elbow->LocalRotation();

    Vec3 joint, wristPoint;
    SolvePositions(point, pole, joint, wristPoint);
    const Vec3 s = shoulder->Position();
    shoulder->SetRotation(FromToRotation(elbow->Position() - s, joint - s) * shoulder->Rotation());
    const Vec3 e = elbow->Position();
    elbow->SetRotation(FromToRotation(wrist->Position() - e, wristPoint - e) * elbow->Rotation());

    shoulder->SetLocalRotation(Slerp(animatedUpper, shoulder->LocalRotation(), weight));
    elbow->SetLocalRotation(Slerp(animatedFore, elbow->LocalRotation(), weight));
    wrist->SetRotation(Slerp(animatedHand, rotation, weight));
}
