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
    /// True when a pair of their colliders has been told to ignore each other.
    bool Ignores(const Actor& other) const;

    const int layer;
    std::vector<Handle<Collider>> colliders;
    /// Metres a second at which a contact of this actor may push it out of what it has sunk into.
    float depenetrationCap = infinity;

protected:
    /// Bullet's world stands `origin` away from the scene's, so that it can follow the bodies without losing precision.
    Actor(btDynamicsWorld& world, int layer, const Vec3& origin) : layer(layer), world(world), origin(origin) {}
    ~Actor() = default;

    void Prepare(btCollisionObject& object);
    /// From the scene's space to Bullet's, exactly while the origin is a whole step of its grid.
    Vec3 ToSim(Vec3 point) const { return point - origin; }
    Vec3 FromSim(Vec3 point) const { return origin == Vec3{} ? point : point + origin; }

    btDynamicsWorld& world;
    const Vec3& origin;
};

/// A collider that belongs to no dynamic body: it stands wherever its node does.
class FixedActor final : public Actor {
public:
    FixedActor(btDynamicsWorld& world, Collider& collider, const Vec3& origin);
    ~FixedActor();

    /// `everywhere` when the origin has moved.
    void FollowNode(bool everywhere = false);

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
    MovingActor(btDynamicsWorld& world, RigidBody& body, const Vec3& origin);
    ~MovingActor();

    const Handle<RigidBody> body;

    bool HasPresentColliders() const;
    /// Joins it to the actor of the body that `joint` names.
    void Attach(MovingActor& to, const Joint& joint);
    void Detach();
    const MovingActor* AttachedTo() const { return attachedTo; }

    /// Where its centre of mass stands in Bullet's world.
    Vec3 SimCenter() const { return FromBullet(object->getWorldTransform().getOrigin()); }
    Vec3 SimCenterBeforeStep() const { return FromBullet(poseBeforeStep.getOrigin()); }
    /// Of the sphere swept along its steps; 0 when it does without.
    float SweepRadius() const { return sweepRadius; }
    const btCollisionObject& Object() const { return *object; }
    /// Puts its centre of mass there in Bullet's world, and leaves its speed.
    void MoveCenterTo(Vec3 center);
    /// Follows Bullet's world as its origin moves by `step`.
    void ShiftBy(Vec3 step);

    void BeginStep(Vec3 gravity);
    void EndStep();
    /// Puts the node that share of the way through the last step.
    void WritePose(float progress);

    /// Notes a contact of the step just taken; true when the two did not touch in the step before.
    bool BeginsToTouch(const Handle<Collider>& other);

private:
    void BuildShape();
    void SetUpContinuousCollision();
    void MoveToNode();
    void FollowOutsideMove();

    btCompoundShape shape{/*enableDynamicAabbTree=*/false};
    std::vector<std::unique_ptr<btConvexShape>> pieces;
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btTypedConstraint> constraint;
    MovingActor* attachedTo = nullptr;
    float sweepRadius = 0;

    Vec3 centerOfMass;  // from the node, along its axes, in world units
    btTransform poseBeforeStep;
    Vec3 writtenPosition;  // local, so that a parent's motion does not count as a move from outside
    Quat writtenRotation;
    std::vector<Handle<Collider>> touching;
    std::vector<Handle<Collider>> touchedBefore;
};
