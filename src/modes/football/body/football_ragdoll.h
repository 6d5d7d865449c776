#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

class FootballPlayer;

/// Turns a footballer into a limp body when a missile knocks it down, and back when the next round places it. It is
/// built from the skeleton by bone names the first time it falls.
class FootballRagdoll final : public Component {
public:
    bool Fallen() const { return fallen; }

    void Fall(FootballPlayer& player, Vec3 point, float impulse, float radius);
    void Recover(FootballPlayer& player);
    /// Moves every body onto its bone.
    void SyncPose();

    const std::vector<Handle<RigidBody>>& Bodies() const { return bodies; }
    const std::vector<Handle<CapsuleCollider>>& Shapes() const { return shapes; }

private:
    void Build(FootballPlayer& player);

    bool fallen = false;
    bool built = false;
    std::vector<Handle<RigidBody>> bodies;
    std::vector<Handle<CapsuleCollider>> shapes;
    std::vector<Handle<Node>> skeleton;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
    Handle<Node> marker;
};
