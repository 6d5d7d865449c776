#pragma once

#include "engine/physics/rigid_body.h"

/// Pins the body on its node, at the node's origin, to another body, and limits how far it turns: a knee, a shoulder,
/// a neck. It acts while both bodies are dynamic, and the two never collide with each other.
class Joint final : public Component {
public:
    /// How far the node may turn from its rest pose about its own x, y and z, in degrees, with the signs of `Euler`.
    /// Equal bounds lock an axis. At least one axis must stay within 80 degrees both ways.
    Vec3 minAngles{-30};
    Vec3 maxAngles{30};

    /// Takes the two nodes' present poses as the rest pose.
    void Connect(RigidBody& body);
    Handle<RigidBody> ConnectedBody() const { return connectedBody; }
    /// The node's rest rotation in the space of the connected body's node.
    Quat RestRotation() const { return restRotation; }

private:
    Handle<RigidBody> connectedBody;
    Quat restRotation;
};

Joint& AddJoint(Node& node, RigidBody& connectedBody, Vec3 minAngles, Vec3 maxAngles);
