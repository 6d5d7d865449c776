#pragma once

#include "content/kits/skeleton.h"
#include "engine/physics/rigid_body.h"

/// The eleven bodies of a person, 60 kg in all. They start kinematic, with their colliders disabled.
struct Ragdoll {
    std::vector<Handle<RigidBody>> bodies;
    std::vector<Handle<Collider>> colliders;
    Handle<RigidBody> chest;  // an impulse of about 120 here knocks the person off their feet
};

/// `skeleton` holds the nodes of a humanoid's bones, still at rest.
Ragdoll AddRagdoll(std::span<const Handle<Node>> skeleton);

/// A capsule on a bone's y axis, and how it hangs from the part before it. Angles are degrees.
struct RagdollPart {
    int bone = 0;
    int parent = Skeleton::noParent;
    float mass = 1;  // kilograms
    float radius = 0.1f;
    float bottom = 0;  // metres along the bone
    float top = 0;
    Vec3 minAngles;
    Vec3 maxAngles;

    /// The same part of the other side, its turns away from the body mirrored.
    RagdollPart OnTheLeft() const;
};

/// How a ragdoll's limbs trail once it falls.
struct RagdollFeel {
    float limpness = 0.6f;  // angular damping, so that limbs trail and settle
    float maxSpin = 14;     // radians a second
};

/// The part's kinematic body on its bone, put on the debris layer.
RigidBody& AddRagdollBody(std::span<const Handle<Node>> skeleton, const RagdollPart& part, RagdollFeel feel);
/// Hangs the part from its parent's body, if it has a parent.
void JoinRagdollPart(std::span<const Handle<Node>> skeleton, const RagdollPart& part);
