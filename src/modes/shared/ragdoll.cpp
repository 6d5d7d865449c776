/*
 * Switches a character between animation and physics, and pushes its limbs.
 */
#include "modes/shared/ragdoll.h"

void SwitchRagdoll(bool on, std::span<const Handle<Animator>> animators, std::span<const Handle<Collider>> colliders,
                   std::span<const Handle<RigidBody>> bodies) {
    for (const auto& animator : animators) {
        if (animator) animator->SetEnabled(!on);
    }
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
    for (const auto& body : bodies) {
        if (!body) continue;
        // Limbs follow physics only while the ragdoll is on. Clearing their speeds makes them
        // start from rest.
        body->SetKinematic(!on);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void PushRagdoll(Vec3 impulse, std::span<const Handle<RigidBody>> bodies, Handle<RigidBody> struck) {
    for (const auto& body : bodies) {
        if (body) body->AddImpulse(impulse / 10.0f);
    }
    // The struck limb gets the full impulse on top of its tenth if it is also in `bodies`: for 50,
    // that is 55 against 5 for the others.
    if (struck) struck->AddImpulse(impulse);
}
