#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

/// A weapon let go of at a death or a feast, tossed as a small body. A lit bottle burns until it first lands.
class ZombieDroppedWeapon final : public Component {
public:
    float lifetime = 8;  // seconds
    Handle<RigidBody> body;
    bool lit = false;

    /// None when the weapon is missing or hidden.
    static Handle<ZombieDroppedWeapon> Toss(Node* weapon, Vec3 velocity, float lifetime, bool extinguishOnLanding);
    /// Stops and clears every particle system below `root`, inactive ones too.
    static void Extinguish(Node& root);

protected:
    void OnWake() override;

private:
    void Landed(const Collision& collision);
};
