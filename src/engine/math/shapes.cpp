/*
 * Moves boxes through matrices and tests rays, spheres and boxes against planes; a frustum's
 * planes face inward, so a shape is outside once it lies wholly behind one of them.
 */
#include "engine/math/shapes.h"

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports zero size, so it would otherwise come out as a point.
    if (IsEmpty()) return {};
    // Absolute values add up each axis's full reach: a box of size 2 turned 45 degrees about y
    // becomes 2.83 wide in x and z.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x <= w, and likewise y and z, so each sum or difference is
        // negative outside.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = std::max(Length(Vec3(plane)), 1e-20f);
        frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.SignedDistance(center) >= -radius; });
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 extent = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        return plane.SignedDistance(center) >= -Dot(glm::abs(plane.normal), extent);
    });
}
