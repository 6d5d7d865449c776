#pragma once

#include <vector>

#include "engine/scene/node.h"

class Animator;
class Collider;
class RigidBody;

/// A zombie's body at and after its death: kinematic triggers while it lives (its hit zones), then solid bodies
/// thrown from the present pose as the kill asks.
class ZombieRagdoll final : public Component {
public:
    Handle<Animator> animator;  // switched off at death
    std::vector<Handle<RigidBody>> bodies;
    std::vector<Handle<Collider>> parts;
    float impulse = 1.15f;               // metres a second, a bullet kill's base
    float lift = 0.12f;                  // metres a second up, a bullet kill's
    float lifetime = 7;                  // seconds from the death to the body's removal
    float headshotSpeedMultiplier = 16;  // for the body at the height of the hit
    float missileSpeed = 14;
    float missileLift = 4.5f;

    void Throw(Vec3 point, Vec3 direction, bool knife, bool explosive, bool missile);
    bool IsDead() const { return dead; }

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    bool dead = false, explosiveHit = false, knifeHit = false;
};
