#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

// Entries that are not set are skipped.

/// Hands a body from its animators to physics, at rest, or back.
void SwitchRagdoll(bool on, std::span<const Handle<Animator>> animators, std::span<const Handle<Collider>> colliders,
                   std::span<const Handle<RigidBody>> bodies);

/// Gives every body a tenth of the impulse, and the one that was struck the whole of it besides.
void PushRagdoll(Vec3 impulse, std::span<const Handle<RigidBody>> bodies, Handle<RigidBody> struck);
