#pragma once

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/joint.h"

/// Something of the scene as Bullet knows it. It is in Bullet's world for as long as it exists.
class Actor {
public:
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

    bool Has(const Handle<Collider>& collider) const {
        return std::ranges::find(colliders, collider) != colliders.end();
    }

    const int layer;
    std::vector<Handle<Collider>> colliders;

protected:
    Actor(btDynamicsWorld& world, int layer) : layer(layer), world(world) {}
    ~Actor() = default;

    void Prepare(btCollisionObject& object);

    btDynamicsWorld& world;
};

/// A collider that belongs to no dynamic body: it stands wherever its node does.
class FixedActor final : public Actor {
public:
    FixedActor(btDynamicsWorld& world, Collider& collider);
    ~FixedActor();

    void FollowNode();

private:
    void Place();

    Solid solid;
    std::uint32_t transformVersion = 0;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

/// A dynamic body with its colliders.
class MovingActor final : public Actor {
public:
    MovingActor(btDynamicsWorld& world, RigidBody& body);
    ~MovingActor();

    const Handle<RigidBody> body;

    bool HasPresentColliders() const;
    /// Joins it to the actor of the body that `joint` names.
    void Attach(MovingActor& to, const Joint& joint);
    void Detach();
    const MovingActor* AttachedTo() const { return attachedTo; }

    void BeginStep(Vec3 gravity);
    void EndStep();
    /// Puts the node that share of the way through the last step.
    void WritePose(float progress);

    /// Notes a contact of the step just taken; true when the two did not touch in the step before.
    bool BeginsToTouch(const Handle<Collider>& other);

private:
    void BuildShape();
    void MoveToNode();
    void FollowOutsideMove();

    btCompoundShape shape{/*enableDynamicAabbTree=*/false};
    std::vector<std::unique_ptr<btConvexShape>> pieces;
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btTypedConstraint> constraint;
    MovingActor* attachedTo = nullptr;

    Vec3 centerOfMass;  // from the node, along its axes, in world units
    btTransform poseBeforeStep;
    Vec3 writtenPosition;  // local, so that a parent's motion does not count as a move from outside
    Quat writtenRotation;
    std::vector<Handle<Collider>> touching;
    std::vector<Handle<Collider>> touchedBefore;
};
