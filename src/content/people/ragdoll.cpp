/*
 * Gives a humanoid's bones physical bodies, capsules and joints. `AddRagdoll` walks two tables,
 * one for the trunk and one for the right limbs, and derives each left limb from its right one. A
 * part is joined to its parent's body as soon as it is made, so parents must stand before their
 * children in the tables.
 */
#include "content/people/ragdoll.h"

#include "content/layers.h"
#include "content/people/humanoid.h"
#include "engine/physics/joint.h"

namespace {

using namespace bones;

/// Limp enough that limbs trail and settle, spinning no faster than a body tumbling down a slope.
constexpr RagdollFeel feel{};

// These three weigh 30 kg and the right limbs 15, which count twice, making 60.
constexpr RagdollPart trunk[] = {
    {Hips, Skeleton::noParent, 11, 0.15f, -0.14f, 0.17f},
    {Spine1, Hips, 14, 0.18f, -0.05f, 0.33f, {-25, -30, -20}, {50, 30, 20}},
    {Head, Spine1, 5, 0.19f, 0, 0.39f, {-35, -50, -25}, {40, 50, 25}},
};

// The thighs cannot quite close, so that a body comes to rest sprawled.
constexpr RagdollPart rightLimbs[] = {
    {RightUpLeg, Hips, 6, 0.095f, -0.4f, -0.03f, {-100, -25, 7}, {20, 35, 45}},
    {RightLeg, RightUpLeg, 4, 0.09f, -0.49f, 0, {0, 0, 0}, {125, 0, 0}},
    {RightArm, Spine1, 2.5f, 0.075f, -0.29f, 0, {-120, -60, -50}, {45, 60, 70}},
    {RightForeArm, RightArm, 2.5f, 0.07f, -0.39f, 0, {-135, 0, 0}, {0, 0, 0}},
};

void AddPart(Ragdoll& ragdoll, std::span<const Handle<Node>> skeleton, const RagdollPart& part) {
    ragdoll.bodies.emplace_back(AddRagdollBody(skeleton, part, feel));
    // The capsule spans `bottom` to `top`: a thigh from -0.4 to -0.03 is 0.37 long, centred at
    // -0.215.
    Collider& collider = AddCapsuleCollider(*skeleton[part.bone], part.radius, part.top - part.bottom,
                                            {0, (part.bottom + part.top) / 2, 0});
    collider.SetEnabled(false);
    ragdoll.colliders.emplace_back(collider);
    JoinRagdollPart(skeleton, part);
}

}  // namespace

// Turns about y and z change sign, so their limits also swap places to keep the minimum below the
// maximum: the thigh's z range of 7 to 45 becomes -45 to -7. The parent is mapped too, so a left
// shank hangs from the left thigh.
RagdollPart RagdollPart::OnTheLeft() const {
    return {LeftOf(bone),
            LeftOf(parent),
            mass,
            radius,
            bottom,
            top,
            {minAngles.x, -maxAngles.y, -maxAngles.z},
            {maxAngles.x, -minAngles.y, -minAngles.z}};
}

RigidBody& AddRagdollBody(std::span<const Handle<Node>> skeleton, const RagdollPart& part, RagdollFeel feel) {
    Node& node = *skeleton[part.bone];
    node.layer = layers::debris;
    RigidBody& body = AddKinematicBody(node, part.mass);
    body.angularDamping = feel.limpness;
    body.maxAngularSpeed = feel.maxSpin;
    return body;
}

void JoinRagdollPart(std::span<const Handle<Node>> skeleton, const RagdollPart& part) {
    // The hips have no parent and so hang from nothing.
    if (part.parent != Skeleton::noParent) {
        AddJoint(*skeleton[part.bone], skeleton[part.parent]->Get<RigidBody>(), part.minAngles, part.maxAngles);
    }
}

Ragdoll AddRagdoll(std::span<const Handle<Node>> skeleton) {
    Ragdoll ragdoll;
    for (const RagdollPart& part : trunk) AddPart(ragdoll, skeleton, part);
    for (const RagdollPart& part : rightLimbs) {
        AddPart(ragdoll, skeleton, part);
        AddPart(ragdoll, skeleton, part.OnTheLeft());
    }
    // `Spine1` is the chest's bone here because it carries a body; `Spine2`, which `Person::chest`
    // refers to, has none.
    ragdoll.chest = skeleton[Spine1]->Get<RigidBody>();
    return ragdoll;
}
