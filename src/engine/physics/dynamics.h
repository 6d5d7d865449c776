#pragma once

#include <map>

#include "engine/physics/actors.h"

class Physics;

/// Bullet's world, holding the dynamic bodies and the colliders that they could run into. Private to this folder.
class Dynamics final : private btOverlapFilterCallback {
public:
    explicit Dynamics(const Physics& physics);
    ~Dynamics() override;

    /// Catches up with the colliders and bodies that have come or gone.
    void MatchMembers();
    void Release(const RigidBody& body);
    void Step();
    void WritePoses(float progress);

private:
    struct Notice {
        Handle<RigidBody> body;
        Collision collision;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    MovingActor* Find(const Handle<RigidBody>& body) const;
    void MatchBodies();
    void MatchJoints();
    void MatchFixedColliders();
    void NoteContact(const btCollisionObject& object, const btCollisionObject& other, const btManifoldPoint& contact,
                     float side);
    void ReportCollisions();

    const Physics& physics;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btAxisSweep3 broadphase;  // Bullet's tree would order its pairs by address, and no two runs would be alike
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    std::map<std::uint64_t, FixedActor> fixed;         // by ticket
    std::vector<std::unique_ptr<MovingActor>> moving;  // parents before their children
    std::vector<Notice> notices;
};
