#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vector.h"

class Node;

/// The spheres and capsules with which a footballer's bones touch the ball, and when a moving ball first meets them.
struct FootballContactShapes {
    std::vector<Handle<Node>> contactBones;
    std::vector<float> contactRadii;
    std::vector<Handle<Node>> segmentStarts;
    std::vector<Handle<Node>> segmentEnds;
    std::vector<float> segmentRadii;
    Handle<Node> leftFoot;  // "LeftToeBase"

    /// Finds the bones below `root`, inactive ones included, by their names after the last ':'.
    void Build(Node& root, float torsoRadius, float legRadius, bool goalkeeper);

    /// The fraction of a ball sub-step from `previous` to `current` at which the ball first touches a shape: 0 when it
    /// touches already, +infinity when not within the step. The bones stand where they are now, after the player
    /// moved from `before` to `after` in the same step.
    float TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after, float ballRadius) const;

    /// When a point starting at `offset` from a sphere's centre and moving by `velocity` over the step first meets
    /// a sphere of `radius`: 0 inside it, +infinity when never within the step.
    static float SphereContact(Vec3 offset, Vec3 velocity, float radius);
};
