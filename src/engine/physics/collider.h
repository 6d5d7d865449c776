#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/node.h"

/// A shape that follows its node, scale included, and lies on its node's layer. It belongs to the `RigidBody` on its
/// node or on the nearest ancestor that has one; with none, nothing can move it. While disabled it costs nothing.
class Collider : public Component {
public:
    Vec3 center;             // in the node's space
    bool isTrigger = false;  // stops nothing, and is found only by queries that ask for triggers
    float friction = 0.7f;
    float bounciness = 0;

    /// Its shape as it stands now.
    virtual Solid GetSolid() const = 0;
    /// The nearest point of it, as it stands now; the point itself when that lies inside.
    Vec3 ClosestPoint(Vec3 point) const { return GetSolid().ClosestPoint(point); }
    /// Where a ray first meets it, as `Physics::Raycast` would find it were it the only collider.
    std::optional<Touch> Raycast(const Ray& ray, float maxDistance) const;
    /// The box round it in the world, as it stands now.
    Bounds WorldBounds() const { return GetSolid().GetBounds(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor;
    friend class Dynamics;
    friend class Physics;

    std::uint64_t ticket = 0;        // rises in the order colliders are enabled
    bool enlistedAsTrigger = false;  // as the bodies last saw it
    /// Those it never collides with, each of which lists it in turn; see `Physics::IgnoreCollision`.
    std::vector<Handle<Collider>> ignored;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    Solid GetSolid() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Solid GetSolid() const override;
};

class CapsuleCollider final : public Collider {
public:
    enum Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Axis direction = Y;

    Solid GetSolid() const override;
};

BoxCollider& AddBoxCollider(Node& node, Vec3 size, Vec3 center = {});
SphereCollider& AddSphereCollider(Node& node, float radius, Vec3 center = {});
CapsuleCollider& AddCapsuleCollider(Node& node, float radius, float height, Vec3 center = {},
                                    CapsuleCollider::Axis direction = CapsuleCollider::Y);
