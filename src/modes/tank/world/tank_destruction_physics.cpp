/*
 * Breaks a vehicle into flying rigid pieces and puts it back together. Waking records the local
 * pose of the pieces and the active flags of the parts to hide, then resets everything to rest.
 * Break trades the intact collider and the hidden parts for loose pieces, Push adds to their
 * velocity, and ResetPieces restores the record. The recorded vectors match the public lists by
 * index, so those lists must not grow or change order after waking.
 */
#include "modes/tank/world/tank_destruction_physics.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float nearlyOverhead = 0.01f;  // squared metres off the centre, below which a piece flies any way
constexpr float slowestOutward = 0.5f;   // of `outwardSpeed`
constexpr float slowestUpward = 0.75f;   // of `upwardSpeed`
constexpr float fastestUpward = 1.1f;

}  // namespace

void TankDestructionPhysics::OnWake() {
    rootCollider = intactCollider ? intactCollider : GetNode().Find<Collider>();
    // The record has to be complete before `woken` is set, because ResetPieces reads it as soon as
    // that flag lets it through.
    RecordRestPose();
    woken = true;
    ResetPieces();
    IgnoreCollisionsBetweenPieces();
}

void TankDestructionPhysics::RecordRestPose() {
    hiddenRestState.clear();
    for (const Handle<Node>& part : hideOnDestruction) hiddenRestState.push_back(part && part->IsActiveSelf());
    positions.clear();
    rotations.clear();
    for (const Handle<RigidBody>& piece : pieces) {
        // A missing piece still takes an entry, which keeps the indices in step with `pieces`.
        positions.push_back(piece ? piece->GetNode().LocalPosition() : Vec3{});
        rotations.push_back(piece ? piece->GetNode().LocalRotation() : Quat{});
    }
}

void TankDestructionPhysics::IgnoreCollisionsBetweenPieces() const {
    Physics& physics = Service<Physics>();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        const auto colliders = pieces[i]->GetNode().FindAllInChildren<Collider>();
        // Starting after `i` visits each pair once: three pieces give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (!pieces[j]) continue;
            for (const Handle<Collider>& other : pieces[j]->GetNode().FindAllInChildren<Collider>()) {
                for (const Handle<Collider>& collider : colliders) physics.IgnoreCollision(*collider, *other);
            }
        }
    }
}

void TankDestructionPhysics::EnableColliders(const RigidBody& piece, bool on) {
    for (const Handle<Collider>& collider : piece.GetNode().FindAllInChildren<Collider>()) collider->SetEnabled(on);
}

void TankDestructionPhysics::ResetPieces() {
    // Until waking the recorded vectors are empty, and indexing them would run past their end.
    if (!woken) return;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        RigidBody& piece = *pieces[i];
        // Kinematic first, so that physics lets go of the node before it is put back; this also stills it.
        piece.SetKinematic(true);
        // When the vehicle's own body is one of the pieces, restoring its pose would throw the
        // whole vehicle back to where it woke, and its colliders have to stay on.
        if (&piece.GetNode() == &GetNode()) continue;
        piece.GetNode().SetLocalTransform(positions[i], rotations[i], piece.GetNode().LocalScale());
        EnableColliders(piece, false);
    }
    if (rootCollider) rootCollider->SetEnabled(true);
    for (std::size_t i = 0; i < hideOnDestruction.size(); ++i) {
        if (hideOnDestruction[i]) hideOnDestruction[i]->SetActive(hiddenRestState[i]);
    }
}

void TankDestructionPhysics::Break(Vec3 center) {
    // A vehicle that is a body itself keeps its collider, or it would fall through the ground.
    if (rootCollider && !GetNode().Find<RigidBody>()) rootCollider->SetEnabled(false);
    for (const Handle<Node>& part : hideOnDestruction) {
        if (part) part->SetActive(false);
    }
    for (const Handle<RigidBody>& piece : pieces) {
        // Tested after the hiding above, so a piece that was just hidden is left at rest.
        if (piece && piece->GetNode().IsActive()) Fling(*piece, center);
    }
}

void TankDestructionPhysics::Fling(RigidBody& piece, Vec3 center) const {
    EnableColliders(piece, true);
    // Has to come before the forces, which a kinematic body would not take.
    piece.SetKinematic(false);
    piece.useGravity = true;

    Vec3 outward = piece.WorldCenterOfMass() - center;
    outward.y = 0;
    // Within 0.1 m of the centre the offset gives no useful direction to normalise, so a random
    // one replaces it.
    if (SqrLength(outward) < nearlyOverhead) {
        const Vec3 anyWay = Rng().InsideUnitSphere();
        outward = {anyWay.x, 0, anyWay.z};
    }
    outward = Normalized(outward);
    const float u = Rng().Range(slowestOutward, 1.0f);
    const float v = Rng().Range(slowestUpward, fastestUpward);
    // At the default speeds of 2, a piece leaves at 1 to 2 metres a second outward and 1.5 to 2.2
    // upward, whatever its mass.
    piece.AddForce(outward * (u * outwardSpeed) + axis::up * (v * upwardSpeed), ForceMode::VelocityChange);
    piece.AddTorque(Rng().InsideUnitSphere() * spin, ForceMode::VelocityChange);
}

void TankDestructionPhysics::Push(Vec3 direction) {
    // A kinematic body takes no change of velocity, so a piece at rest stays where it is.
    for (const Handle<RigidBody>& piece : pieces) {
        if (piece) piece->AddForce(direction, ForceMode::VelocityChange);
    }
}

}  // namespace Tulvarin::TankMode
