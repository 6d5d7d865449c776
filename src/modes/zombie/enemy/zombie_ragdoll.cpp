/*
 * Keeps a zombie's bodies kinematic and its colliders as triggers until Throw makes them solid and
 * sends the bodies off with velocities chosen by the kind of kill. Throw also records that kind,
 * which OnLateFrame reads to hold down upward speed on later frames, and starts the routine that
 * destroys the node.
 */
#include "modes/zombie/enemy/zombie_ragdoll.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace {

constexpr float maxDepenetration = 0.6f;  // metres a second, so that a body laid in a car is not fired out of it
constexpr float limbDamping = 0.65f;
constexpr float bodyTouchLift = 0.85f;  // the throw-speed factor at the height of the origin

/// How a kind of kill throws the bodies: metres a second along the hit and up, radians a second of toppling.
struct Throwing {
    float speed;
    float rise;
    float spin;
};

constexpr Throwing knifeThrow{0.12f, 0, 0.15f};
constexpr Throwing blastThrow{3.5f, 0.6f, 0.6f};
constexpr float missileSpin = 4;
constexpr float bulletSpinCap = 5;
constexpr float bulletRiseCap = 0.3f;  // metres a second up, after a bullet kill

Routine RemoveLater(Node& node, float seconds) {
    co_await Seconds(seconds);
    node.Destroy();
}

}  // namespace

void ZombieRagdoll::OnWake() {
    for (const auto& body : bodies) {
        if (!body) continue;
        body->SetKinematic(true);
        body->useGravity = true;
        body->maxDepenetrationSpeed = maxDepenetration;
        body->angularDamping = limbDamping;
    }
    Physics& physics = Service<Physics>();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Starting past i visits each pair once. Neighbouring parts that overlap would otherwise
        // push each other apart once they turn solid.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (parts[i] && parts[j]) physics.IgnoreCollision(*parts[i], *parts[j]);
        }
    }
    for (const auto& part : parts) {
        if (!part) continue;
        part->isTrigger = true;
        part->SetEnabled(true);
    }
}

void ZombieRagdoll::Throw(Vec3 point, Vec3 direction, bool knife, bool explosive, bool missile) {
    knifeHit = knife;
    dead = true;
    explosiveHit = explosive;
    if (animator) animator->SetEnabled(false);
    for (const auto& part : parts) {
        if (!part) continue;
        part->isTrigger = false;
        part->SetEnabled(true);
    }

    const Vec3 up = axis::up;
    Vec3 along = Normalized(direction - up * Dot(direction, up));
    // A hit from straight above or below has no level part to throw along, so the zombie's own
    // facing is used.
    if (SqrLength(along) < 0.001f) along = GetNode().Forward();

    const float origin = GetNode().Position().y;
    const float hitHeight = point.y - origin;
    for (const auto& body : bodies) {
        if (!body) continue;
        // Speed grows with the square of the body's height relative to the hit. For a hit at 1.6
        // m, a body at 0.8 m has h = 0.5 and f = 0.85 + 15.15 * 0.25, about 4.64, or 5.3 m/s at
        // the default impulse; a body at the hit's height gets 18.4 m/s.
        const float h = hitHeight != 0 ? Clamp01((body->WorldCenterOfMass().y - origin) / hitHeight) : 0;
        const float f = bodyTouchLift + (headshotSpeedMultiplier - bodyTouchLift) * std::min(h * h, 1.0f);
        Throwing how{f * impulse, lift, std::min(f, bulletSpinCap)};
        // When several flags are set, missile wins over knife and knife over explosive.
        if (missile) {
            how = {missileSpeed, missileLift, missileSpin};
        } else if (knife) {
            how = knifeThrow;
        } else if (explosive) {
            how = blastThrow;
        }
        body->SetKinematic(false);
        body->SetVelocity(along * how.speed + up * how.rise);
        body->SetAngularVelocity(Cross(up, along) * how.spin);
    }
    StartRoutine(RemoveLater(GetNode(), lifetime));
}

void ZombieRagdoll::OnLateFrame() {
    // Kills flagged explosive keep their rise; a missile's lift survives only if that flag is set
    // too.
    if (!dead || explosiveHit) return;
    const float cap = knifeHit ? 0 : bulletRiseCap;
    for (const auto& body : bodies) {
        if (!body) continue;
        Vec3 velocity = body->Velocity();
        // Only the upward part is cut, so falling and sideways motion stay as the physics made
        // them.
        if (velocity.y <= cap) continue;
        velocity.y = cap;
        body->SetVelocity(velocity);
    }
}
