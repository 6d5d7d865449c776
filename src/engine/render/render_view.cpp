/*
 * Derives from a camera what one picture takes in, and judges whether a thing outside it may still
 * throw a shadow into it. While shadowFrustum is unset, no shadow is needed.
 */
#include "engine/render/render_view.h"

namespace {

constexpr float lowestReceiver = -0.5f;  // metres
constexpr float flattestSun = 0.01f;     // the sine of its height

}  // namespace

RenderView::RenderView(const Camera& camera, int width, int height)
    : eye(camera.GetNode().Position()), rotation(camera.GetNode().Rotation()), layers(camera.cullingMask) {
    const Mat4 projection = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    viewProjection = projection * camera.WorldToCameraMatrix();
    frustum = Frustum::Of(viewProjection);
    // In a perspective projection these are the half width and height at a depth of 1: a vertical
    // field of 90 degrees gives 1.
    halfExtent = {1 / projection[0][0], 1 / projection[1][1]};
}

bool RenderView::SeesAboveHorizon() const {
    const std::array<Vec2, 4> corners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    // A ray's height changes linearly across the picture, so its highest value is at a corner.
    return std::ranges::any_of(corners, [&](Vec2 corner) { return RayThrough(corner).y > 0; });
}

bool RenderView::NeedsShadowOf(const Bounds& bounds) const {
    if (!shadowFrustum || !shadowFrustum->Touches(bounds)) return false;
    // The top of the box slides along the sunlight to the lowest ground: from 3.5 metres with a
    // sine of 0.5, that is 4 / 0.5 = 8 metres. The floor on the sine keeps a level sun from
    // dividing by zero.
    const Vec3 fall = sunDirection * ((bounds.max.y - lowestReceiver) / std::max(-sunDirection.y, flattestSun));
    Bounds shaded = bounds;
    shaded.Include({bounds.min + fall, bounds.max + fall});
    return Sees(shaded);
}
