#pragma once

#include <array>
#include <optional>

#include "engine/math/rotation.h"

/// An upright rectangle with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once it is moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = axis::up;  // unit length
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal) { return {normal, -Dot(normal, point)}; }

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return Dot(normal, point) + offset; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A camera's view volume: left, right, bottom, top, near and far, facing inward.
struct Frustum {
    std::array<Plane, 6> planes;

    /// From a projection times a world-to-camera matrix, with depth from -1 to 1.
    static Frustum Of(const Mat4& viewProjection);

    // Both may answer true for a shape just beyond a corner.
    bool Touches(Vec3 center, float radius) const;
    bool Touches(const Bounds& bounds) const;
};
