#pragma once

#include "engine/scene/node.h"
#include "frontend/tasks/task_type_so.h"

/// An explosion as the characters near it feel it.
struct Blast {
    Vec3 center;
    float radius = 0;
    LayerMask victimLayers;
    float force = 0;  // the impulse on each limb at the centre
    float upwardsModifier = 0;

    /// Kills every living character that has a collider within reach, once, and throws its body outward.
    void Strike(const TaskTags& killTaskTypes) const;
};
