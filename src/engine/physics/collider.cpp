/*
 * Turns colliders into world-space solids and enters them with the physics service while they are
 * enabled. Each GetSolid reads the node afresh, so rays, closest points and bounds follow its
 * current position, rotation and scale. Scales are taken as absolute values, so a mirrored node
 * gives the same sizes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

void Collider::OnEnable() {
    enlistedAsTrigger = isTrigger;
    Service<Physics>().Enlist(*this);
}

void Collider::OnDisable() {
    Service<Physics>().Delist(*this);
}

std::optional<Touch> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // A direction of zero length or a value that is not finite finds nothing.
    if (unit.direction == Vec3{} || !IsFinite(unit.origin + unit.direction)) return std::nullopt;
    const Solid solid = GetSolid();
    if (!solid.HasExtent()) return std::nullopt;
    const auto touch = solid.Sweep(unit, 0, maxDistance);
    // A touch at distance zero does not count as a hit.
    return touch && touch->distance > 0 ? touch : std::nullopt;
}

Solid BoxCollider::GetSolid() const {
    const Node& owner = GetNode();
    return {owner.TransformPoint(center), owner.Rotation(), glm::abs(size * owner.WorldScale()) / 2.0f};
}

Solid SphereCollider::GetSolid() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // A sphere stays round under uneven scale, so the largest axis decides: radius 0.5 at scale
    // (1, 2, 3) gives 1.5.
    return {GetNode().TransformPoint(center), {}, {}, std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

Solid CapsuleCollider::GetSolid() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    Solid solid{GetNode().TransformPoint(center), GetNode().Rotation()};
    solid.radius = std::abs(radius) * std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]);
    // The caps are part of the height. Radius 0.5, height 2 and scale (1, 2, 3) along Y give
    // radius 1.5 and half length 2 * 2 / 2 - 1.5 = 0.5. A capsule shorter than its caps becomes a
    // sphere.
    solid.halfSize[direction] = std::max(0.0f, height * scale[direction] / 2 - solid.radius);
    return solid;
}

BoxCollider& AddBoxCollider(Node& node, Vec3 size, Vec3 center) {
    return node.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = size;
        box.center = center;
    });
}

SphereCollider& AddSphereCollider(Node& node, float radius, Vec3 center) {
    return node.Add<SphereCollider>([&](SphereCollider& sphere) {
        sphere.radius = radius;
        sphere.center = center;
    });
}

CapsuleCollider& AddCapsuleCollider(Node& node, float radius, float height, Vec3 center,
                                    CapsuleCollider::Axis direction) {
    return node.Add<CapsuleCollider>([&](CapsuleCollider& capsule) {
        capsule.radius = radius;
        capsule.height = height;
        capsule.center = center;
        capsule.direction = direction;
    });
}
