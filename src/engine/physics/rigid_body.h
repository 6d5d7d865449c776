#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

enum class ForceMode {
    Force,           // newtons, for the length of one fixed step
    Impulse,         // newton seconds
    VelocityChange,  // whatever the mass
};

/// Where two shapes touch.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;           // away from the other shape
    float separation = 0;  // metres; less than 0 where they overlap
};

struct Collision {
    Handle<Collider> other;
    Vec3 point;
    Vec3 normal;        // away from `other`
    float impulse = 0;  // newton seconds
    /// Every point at which they touch, this one first.
    std::vector<ContactPoint> contacts;
};

/// Lets physics move its node. A kinematic body follows its node, ignores forces and costs nothing; a dynamic one
/// writes its pose to the node every frame, before animation. Bodies may be nested, as a ragdoll's are.
///
/// Its shape is that of its enabled colliders, so switch those and the body in the same frame, in any order.
/// Setting a dynamic body's own node moves the body there; moving a parent of the node does not.
class RigidBody final : public Component {
public:
    // Read when the body becomes dynamic.
    float mass = 1;                // kilograms
    float linearDamping = 0;       // the share of its speed that it loses in a second
    float angularDamping = 0.05f;  // likewise
    /// Keeps a small, fast body from passing through a thin one within a step. It costs a sweep for each step in which
    /// the body moves further than half its narrowest width.
    bool continuousCollision = false;

    // Read at every step.
    bool useGravity = true;
    float maxAngularSpeed = 7;  // radians a second
    /// The fastest, in metres a second, at which a contact pushes the body out of what it has sunk into.
    float maxDepenetrationSpeed = infinity;

    /// Raised after the step in which the body, while dynamic, began to touch a collider.
    Event<const Collision&> Collided;

    /// A body becomes dynamic at its node's present pose, and takes forces at once.
    void SetKinematic(bool on);

    // In world space; angular values are in radians a second. A kinematic body's are zero.
    Vec3 Velocity() const { return velocity; }
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius` (never, when that is 0). The push comes as if from
    /// `upwardsModifier` metres further down.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Impulse);

    /// The enabled colliders that make up its shape, triggers aside.
    std::vector<Collider*> Colliders() const;
    /// The middle of its colliders' centres, about which it turns; its node's position when it has none.
    Vec3 WorldCenterOfMass() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MovingActor;
    bool Accepts(Vec3 value) const;
    float SafeMass() const { return std::max(mass, 1e-4f); }

    bool kinematic = false;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 pendingAngularImpulse;  // waits for the next step, which knows the body's inertia
};

/// A body that follows its node until it is made dynamic.
RigidBody& AddKinematicBody(Node& node, float mass = 1);
