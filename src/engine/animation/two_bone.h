#pragma once

#include "engine/math/rotation.h"

class Node;

/// Where a limb of two bones puts its middle joint and its end so that the end reaches a target, or comes as near as
/// the limb's lengths allow. All is relative to the limb's root.
struct TwoBoneReach {
    Vec3 along;  // unit, from the root toward the target
    Vec3 side;   // unit, square to the plane in which the limb bends
    Vec3 joint;
    Vec3 end;

    /// `bend` is a direction in which the middle joint should stand out; the part of it along the limb is ignored, and
    /// a `bend` along the limb leaves `side` and the bend undefined. A target nearer than the bones' difference in
    /// length, or further than their sum, is reached for along the same line.
    static TwoBoneReach Solve(Vec3 toTarget, float upperLength, float lowerLength, Vec3 bend);
};

/// Turns `upper` and the bone below it, `middle`, so that `end`, the bone below that, comes `weight` of the way from
/// where it stands to `target`, with the middle joint toward `pole`. The end keeps its rotation in the world. Points
/// are in the world; the bones' lengths are measured as they stand. Where the pole lies on the line to the target, the
/// limb keeps the plane in which it bends now.
void SolveTwoBone(Node& upper, Node& middle, Node& end, Vec3 target, Vec3 pole, float weight = 1);
