#include "engine/physics/solid.h"

namespace {

constexpr float touchTolerance = 1e-4f;
constexpr int maxAdvances = 32;

/// The way from the nearest point of a box round the origin to `point`.
Vec3 OffsetFromBox(Vec3 point, Vec3 halfSize) {
    return point - glm::clamp(point, -halfSize, halfSize);
}

/// The normal of the box's face that `point` lies on.
Vec3 FaceNormal(Vec3 point, Vec3 halfSize) {
    const Vec3 beyond = glm::abs(point) - halfSize;
    const int face = beyond.x > std::max(beyond.y, beyond.z) ? 0 : beyond.y > beyond.z ? 1 : 2;
    Vec3 normal;
    normal[face] = point[face] < 0 ? -1 : 1;
    return normal;
}

}  // namespace

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const Vec3 offset = OffsetFromBox(Inverse(rotation) * (point - center), halfSize);
    return point - rotation * (offset - ClampLength(offset, radius));
}

Bounds Solid::GetBounds() const {
    Vec3 reach{radius};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfSize[i];
    return {center - reach, center + reach};
}

std::optional<Touch> Solid::Sweep(const Ray& ray, float sphereRadius, float maxDistance) const {
    const Vec3 origin = Inverse(rotation) * (ray.origin - center);
    const Vec3 direction = Inverse(rotation) * ray.direction;

    // The solid is convex, so it lies wholly behind the plane through its nearest point: advancing to that plane never
    // passes it, and closes in within a few rounds.
    float travelled = 0;
    for (int i = 0; i < maxAdvances; ++i) {
        const Vec3 at = origin + direction * travelled;
        const Vec3 offset = OffsetFromBox(at, halfSize);
        const float fromBox = Length(offset);
        const float gap = fromBox - radius - sphereRadius;
        if (gap <= touchTolerance) {
            if (i == 0) return Touch{ClosestPoint(ray.origin), -ray.direction, 0};
            const Vec3 normal = fromBox > 10 * touchTolerance ? offset / fromBox : FaceNormal(at, halfSize);
            return Touch{ray.At(travelled) - rotation * normal * sphereRadius, rotation * normal, travelled};
        }

        const float approach = -Dot(offset, direction) / fromBox;
        if (approach <= 0) break;
        travelled += gap / approach;
        if (travelled > maxDistance) break;
    }
    return std::nullopt;
}
