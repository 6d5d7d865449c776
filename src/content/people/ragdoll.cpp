#include "content/people/ragdoll.h"

#include "content/layers.h"
#include "content/people/humanoid.h"
#include "engine/physics/joint.h"

namespace {

using namespace bones;

constexpr float limpness = 0.6f;  // angular damping, so that limbs trail and settle
constexpr float maxSpin = 14;     // radians a second

/// A capsule on a bone's y axis, and how it hangs from the part before it.
struct Part {
    int bone = Hips;
    int parent = Skeleton::noParent;
    float mass = 1;
    float radius = 0.1f;
    float bottom = 0;
    float top = 0;
    Vec3 minAngles;
    Vec3 maxAngles;

    Part OnTheLeft() const {
        return {LeftOf(bone),
                LeftOf(parent),
                mass,
                radius,
                bottom,
                top,
                {minAngles.x, -maxAngles.y, -maxAngles.z},
                {maxAngles.x, -minAngles.y, -minAngles.z}};
    }
};

constexpr Part trunk[] = {
    {Hips, Skeleton::noParent, 11, 0.15f, -0.14f, 0.17f},
    {Spine1, Hips, 14, 0.18f, -0.05f, 0.33f, {-25, -30, -20}, {50, 30, 20}},
    {Head, Spine1, 5, 0.19f, 0, 0.39f, {-35, -50, -25}, {40, 50, 25}},
};

// The thighs cannot quite close, so that a body comes to rest sprawled.
constexpr Part rightLimbs[] = {
    {RightUpLeg, Hips, 6, 0.095f, -0.4f, -0.03f, {-100, -25, 7}, {20, 35, 45}},
    {RightLeg, RightUpLeg, 4, 0.09f, -0.49f, 0, {0, 0, 0}, {125, 0, 0}},
    {RightArm, Spine1, 2.5f, 0.075f, -0.29f, 0, {-120, -60, -50}, {45, 60, 70}},
    {RightForeArm, RightArm, 2.5f, 0.07f, -0.39f, 0, {-135, 0, 0}, {0, 0, 0}},
};

void AddPart(Ragdoll& ragdoll, std::span<const Handle<Node>> skeleton, const Part& part) {
    Node& node = *skeleton[part.bone];
    node.layer = layers::debris;

    RigidBody& body = AddKinematicBody(node, part.mass);
    body.angularDamping = limpness;
    body.maxAngularSpeed = maxSpin;
    ragdoll.bodies.emplace_back(body);

    Collider& collider =
        AddCapsuleCollider(node, part.radius, part.top - part.bottom, {0, (part.bottom + part.top) / 2, 0});
    collider.SetEnabled(false);
    ragdoll.colliders.emplace_back(collider);

    if (part.parent != Skeleton::noParent) {
        AddJoint(node, skeleton[part.parent]->Get<RigidBody>(), part.minAngles, part.maxAngles);
    }
}

}  // namespace

Ragdoll AddRagdoll(std::span<const Handle<Node>> skeleton) {
    Ragdoll ragdoll;
    for (const Part& part : trunk) AddPart(ragdoll, skeleton, part);
    for (const Part& part : rightLimbs) {
        AddPart(ragdoll, skeleton, part);
        AddPart(ragdoll, skeleton, part.OnTheLeft());
    }
    ragdoll.chest = skeleton[Spine1]->Get<RigidBody>();
    return ragdoll;
}
