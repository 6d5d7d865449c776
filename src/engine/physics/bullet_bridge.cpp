/*
 * Turns a solid into a Bullet shape: a box when its radius is zero, otherwise a capsule along the
 * first axis with any length, or a sphere.
 */
#include "engine/physics/bullet_bridge.h"

std::unique_ptr<btConvexShape> MakeBulletShape(const Solid& solid) {
    constexpr float thinnest = 0.005f;
    constexpr float boxMargin = 0.004f;

    const Vec3 half = solid.halfSize;
    if (solid.radius == 0) {
        auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(half, thinnest)));
        box->setMargin(boxMargin);
        return box;
    }
    const float radius = std::max(solid.radius, thinnest);
    // Bullet's capsule height leaves out the caps: half.x 0.5 and radius 0.3 give 1, or 1.6 from
    // tip to tip.
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * half.x);
    if (half.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * half.y);
    if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * half.z);
    return std::make_unique<btSphereShape>(radius);
}
