#pragma once

#include "engine/physics/rigid_body.h"

/// A character's weapon, which flies off as a free body when its owner dies.
class Gun final : public Component {
public:
    Handle<Node> t;
    Handle<Node> bulletSpawnPoint;
    Handle<RigidBody> rb;
    // The ranges of the throw's impulse along the world's axes.
    Vec2 minMaxThrowUpForceX{-5, 5};
    Vec2 minMaxThrowUpForceY{5, 10};
    Vec2 minMaxThrowUpForceZ{-5, 5};
    float throwUpTorque = 10;

    /// With `tumble` it turns end over end, as a long weapon does.
    void ThrowUp(Node& parent, bool tumble);

private:
    void Tumble();
    void Spin();
};
