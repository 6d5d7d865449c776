#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/node.h"

class Animator;

/// A two-bone arm solver over a humanoid's upper arm, forearm and hand. Bone lengths are measured from the present
/// pose every time, so the solver keeps no state of its own.
class ZombieArm {
public:
    ZombieArm(Animator& animator, bool right);

    Node& Shoulder() const { return *shoulder; }
    Node& Elbow() const { return *elbow; }
    Node& Wrist() const { return *wrist; }

    /// Where the elbow (`joint`) and the wrist must go for `point`, bending toward `pole`.
    void SolvePositions(Vec3 point, Vec3 pole, Vec3& joint, Vec3& wristPoint) const;
    /// The unit direction from the solved elbow to the solved wrist.
    Vec3 ForearmTowards(Vec3 point, Vec3 pole) const;
    /// Moves the wrist to `point` with the hand at `rotation`, blended over the animated pose by `weight`.
    void ReachFor(Vec3 point, Quat rotation, Vec3 pole, float weight) const;

private:
    Handle<Node> shoulder, elbow, wrist;
};
