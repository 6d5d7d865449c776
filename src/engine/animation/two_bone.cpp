#include "engine/animation/two_bone.h"

#include "engine/scene/node.h"

namespace {

constexpr float shortestSpan = 1e-3f;  // metres beyond the bones' difference in length, so that the limb never folds

/// A direction square to `along`, as near to `wanted` as can be, else to `fallback`, else to any.
Vec3 BendDirection(Vec3 along, Vec3 wanted, Vec3 fallback) {
    for (const Vec3& direction : {wanted, fallback, axis::forward, axis::right}) {
        const Vec3 square = Normalized(direction - along * Dot(direction, along));
        if (square != Vec3{}) return square;
    }
    return axis::up;
}

}  // namespace

TwoBoneReach TwoBoneReach::Solve(Vec3 toTarget, float upperLength, float lowerLength, Vec3 bend) {
    TwoBoneReach reach;
    reach.along = Normalized(toTarget);
    reach.side = Normalized(Cross(bend, reach.along));
    const float span =
        Clamp(Length(toTarget), std::abs(upperLength - lowerLength) + shortestSpan, upperLength + lowerLength);

    // The joint stands where a circle about the root, of the upper length, meets one about the end, of the lower.
    const float jointAlong = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float jointOut = std::sqrt(std::max(0.0f, upperLength * upperLength - jointAlong * jointAlong));
    reach.joint = reach.along * jointAlong + Cross(reach.along, reach.side) * jointOut;
    reach.end = reach.along * span;
    return reach;
}

void SolveTwoBone(Node& upper, Node& middle, Node& end, Vec3 target, Vec3 pole, float weight) {
    if (weight <= 0) return;
    const Vec3 root = upper.Position();
    const Vec3 joint = middle.Position();
    const Vec3 tip = end.Position();
    const Quat endRotation = end.Rotation();

    const Vec3 goal = LerpUnclamped(tip, target, std::min(weight, 1.0f)) - root;
    const Vec3 along = Normalized(goal);
    if (along == Vec3{}) return;
    const Vec3 bend = BendDirection(along, pole - root, joint - root);
    const TwoBoneReach reach = TwoBoneReach::Solve(goal, Distance(root, joint), Distance(joint, tip), bend);

    upper.SetRotation(FromToRotation(joint - root, reach.joint) * upper.Rotation());
    const Vec3 movedJoint = middle.Position();
    middle.SetRotation(FromToRotation(end.Position() - movedJoint, root + reach.end - movedJoint) * middle.Rotation());
    end.SetRotation(endRotation);
}
