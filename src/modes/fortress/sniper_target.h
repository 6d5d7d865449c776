#pragma once

#include "engine/scene/node.h"

/// What the sniper's shot can find. It stands on the node of the collider, or on a parent.
class ISniperTarget {
public:
    virtual ~ISniperTarget() = default;

    /// Where a bullet aimed at it flies.
    virtual Handle<Node> HitTransform() const = 0;
    /// Whether a shot fired at this moment counts as a hit.
    virtual bool CanBeHit() const = 0;
    virtual void ReceiveSniperHit(float damage) = 0;
};
