#pragma once

#include "engine/physics/rigid_body.h"

/// The eleven bodies of a person, 60 kg in all. They start kinematic, with their colliders disabled.
struct Ragdoll {
    std::vector<Handle<RigidBody>> bodies;
    std::vector<Handle<Collider>> colliders;
    Handle<RigidBody> chest;  // an impulse of about 120 here knocks the person off their feet
};

/// `skeleton` holds the nodes of a humanoid's bones, still at rest.
Ragdoll AddRagdoll(std::span<const Handle<Node>> skeleton);
