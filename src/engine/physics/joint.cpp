/*
 * Records how the node is turned relative to the connected body's node, so that turning both alike
 * leaves the joint at rest.
 */
#include "engine/physics/joint.h"

void Joint::Connect(RigidBody& body) {
    connectedBody = body;
    restRotation = Inverse(body.GetNode().Rotation()) * GetNode().Rotation();
}

Joint& AddJoint(Node& node, RigidBody& connectedBody, Vec3 minAngles, Vec3 maxAngles) {
    return node.Add<Joint>([&](Joint& joint) {
        joint.minAngles = minAngles;
        joint.maxAngles = maxAngles;
        joint.Connect(connectedBody);
    });
}
