#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "modes/tank/match/tank_parts.h"

namespace Tulvarin::TankMode {

/// The breakable model of a vehicle: rigid pieces that rest kinematically in their modelled places while it lives,
/// fly apart outward, upward and spinning when it is destroyed, and snap back to rest for reuse whenever the
/// component is disabled or the owner respawns. The pieces never push one another.
class TankDestructionPhysics final : public Component, public ITankWreck {
public:
    std::vector<Handle<RigidBody>> pieces;
    Handle<Collider> intactCollider;              // optional: else the collider on this node
    std::vector<Handle<Node>> hideOnDestruction;  // shown as modelled at rest, hidden once broken
    float upwardSpeed = 2;                        // metres a second, at most 1.1 times this
    float outwardSpeed = 2;                       // metres a second, at most
    float spin = 1;                               // radians a second, at most

    /// Nothing before the component has woken.
    void ResetPieces() override;
    /// Flings every active piece away from `center` across the ground, and up.
    void Break(Vec3 center) override;
    /// A change of velocity for every broken piece; nothing for one at rest.
    void Push(Vec3 direction) override;

protected:
    void OnWake() override;
    void OnDisable() override { ResetPieces(); }

private:
    void RecordRestPose();
    void IgnoreCollisionsBetweenPieces() const;
    void Fling(RigidBody& piece, Vec3 center) const;
    static void EnableColliders(const RigidBody& piece, bool on);

    std::vector<Vec3> positions;  // of each piece, local, as it woke
    std::vector<Quat> rotations;
    Handle<Collider> rootCollider;
    std::vector<bool> hiddenRestState;  // whether each of `hideOnDestruction` was active as it woke
    bool woken = false;
};

}  // namespace Tulvarin::TankMode
