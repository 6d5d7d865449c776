#pragma once

#include "engine/tween/tween.h"

struct ShakeSettings {
    Vec3 strength;          // the widest swing on each axis, in the units of what is shaken
    float duration = 0.5f;  // seconds, over which the swing dies away
    float frequency = 10;   // swings a second
    bool unscaled = false;
};

// However shakes overlap, and whether they end or are stopped, the node comes back to where it was before the first,
// or to wherever something else has put it meanwhile.
Tween ShakeLocalPosition(Node& node, const ShakeSettings& settings);
/// The strength is in degrees.
Tween ShakeLocalRotation(Node& node, const ShakeSettings& settings);

/// A jolt of both position and rotation; a `strengthFactor` of 0.5 is a heavy one.
Tween ShakeView(Node& camera, float strengthFactor, float duration, float frequency = 10);
