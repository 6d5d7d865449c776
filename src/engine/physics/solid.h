#pragma once

#include "engine/math/shapes.h"

/// Where a ray or a swept sphere first touches something.
struct Touch {
    Vec3 point;  // on the surface that was touched
    Vec3 normal;
    float distance = 0;
};

/// A collider's shape in the world: all points within `radius` of a box. A sphere's box is a point, a capsule's a line.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    /// False for one scaled down to a point, which nothing can touch.
    bool HasExtent() const { return radius > 0 || halfSize != Vec3{}; }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const { return Distance(point, ClosestPoint(point)); }
    Bounds GetBounds() const;
    /// A sphere that starts inside touches at distance 0, with a normal that faces the way it came.
    std::optional<Touch> Sweep(const Ray& ray, float sphereRadius, float maxDistance) const;
};
