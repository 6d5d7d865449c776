/*
 * Holds a body's speeds and turns forces into changes of them at once, while `Physics` is told
 * only when the body starts or stops being dynamic. Torques that depend on the inertia are summed
 * up for the next step instead. Setters pass through `Accepts`, so a kinematic body's speeds stay
 * zero.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/body_colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

// With a step of 0.02 seconds, a force of 50 newtons gives an impulse of 1.
Vec3 AsImpulse(Vec3 value, ForceMode mode) {
    return mode == ForceMode::Force ? value * GameTime::fixedDelta : value;
}

}  // namespace

void RigidBody::SetKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    velocity = angularVelocity = pendingAngularImpulse = {};
    // A disabled body only remembers the switch, and `OnEnable` acts on it later.
    if (IsActiveAndEnabled()) Service<Physics>().SetDynamic(*this, !kinematic);
}

void RigidBody::SetVelocity(Vec3 value) {
    if (Accepts(value)) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (Accepts(value)) angularVelocity = value;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(velocity + (mode == ForceMode::VelocityChange ? force : AsImpulse(force, mode) / SafeMass()));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(torque)) return;
    (mode == ForceMode::VelocityChange ? angularVelocity : pendingAngularImpulse) += AsImpulse(torque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    Bounds bounds;
    for (const Collider* collider : Colliders()) bounds.Include(collider->GetSolid().GetBounds());
    if (bounds.IsEmpty()) bounds.Include(GetNode().Position());

    const float distance = Distance(origin, bounds.ClosestPoint(origin));
    // With a radius of 10, a body whose bounds come within 4 of the origin gets 0.6 of the force.
    const float share = radius > 0 ? Clamp01(1 - distance / radius) : 1;
    // An origin right at the centre gives no direction, and the push then goes straight up.
    const Vec3 away = Normalized(bounds.Center() - (origin - axis::up * upwardsModifier));
    AddForce((away == Vec3{} ? axis::up : away) * (force * share), mode);
}

std::vector<Collider*> RigidBody::Colliders() const {
    std::vector<Collider*> found;
    VisitBodyColliders(GetNode(), [&](Collider* collider) {
        found.push_back(collider);
        return true;
    });
    return found;
}

Vec3 RigidBody::WorldCenterOfMass() const {
    Bounds bounds;
    // The middle of the extremes, not the mean: centres at 0, 1 and 4 along an axis give 2.
    for (const Collider* collider : Colliders()) bounds.Include(collider->GetSolid().center);
    if (bounds.IsEmpty()) bounds.Include(GetNode().Position());
    return bounds.Center();
}

void RigidBody::OnEnable() {
    if (!kinematic) Service<Physics>().SetDynamic(*this, true);
}

void RigidBody::OnDisable() {
    velocity = angularVelocity = pendingAngularImpulse = {};
    if (!kinematic) Service<Physics>().SetDynamic(*this, false);
}

bool RigidBody::Accepts(Vec3 value) const {
    // The square overflows before the value does, so a speed of 1e20 is refused as well.
    if (std::isfinite(SqrLength(value))) return !kinematic;
    Log::WarnOnce(fmt::format("\"{}\" was given a force or a speed that is not finite.", GetNode().Path()));
    return false;
}

RigidBody& AddKinematicBody(Node& node, float mass) {
    return node.Add<RigidBody>([&](RigidBody& body) {
        body.mass = mass;
        body.SetKinematic(true);
    });
}
