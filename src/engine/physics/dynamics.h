#pragma once

#include <map>

#include "engine/physics/actors.h"

class Physics;

/// Bullet's world, holding the dynamic bodies and the colliders that they could run into. Private to this folder.
///
/// Its origin follows the bodies in whole steps of a grid, so that the broadphase, which reaches a fixed distance from
/// it, always holds them, and the solver works on small numbers however far from the scene's origin they fall.
class Dynamics final : private btOverlapFilterCallback {
public:
    explicit Dynamics(const Physics& physics);
    ~Dynamics() override;

    /// Catches up with the colliders and bodies that have come or gone.
    void MatchMembers();
    void Release(const RigidBody& body);
    /// Moves the colliders that bodies can run into to where their nodes now stand.
    void FollowFixedColliders();
    void Step();
    void WritePoses(float progress);

private:
    struct Notice {
        Handle<RigidBody> body;
        Collision collision;
    };

    /// Holds each contact's push apart to the lower of its two actors' caps.
    class CappedSolver final : public btSequentialImpulseConstraintSolver {
    public:
        btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                            int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                            const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                            btDispatcher* dispatcher) override;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    MovingActor* Find(const Handle<RigidBody>& body) const;
    void FollowBodies();
    void StopAtFirstHit(MovingActor& actor);
    void MatchBodies();
    void MatchJoints();
    void MatchFixedColliders();
    void NoteContacts(const btCollisionObject& object, const btCollisionObject& other,
                      const btPersistentManifold& manifold, float side);
    void ReportCollisions();

    const Physics& physics;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btAxisSweep3 broadphase;  // Bullet's tree would order its pairs by address, and no two runs would be alike
    CappedSolver solver;
    btDiscreteDynamicsWorld world;
    Vec3 origin;  // of Bullet's world, in the scene's

    std::map<std::uint64_t, FixedActor> fixed;         // by ticket
    std::vector<std::unique_ptr<MovingActor>> moving;  // parents before their children
    std::vector<Notice> notices;
};
