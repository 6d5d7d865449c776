/*
 * Converts points between the world, the viewport and the screen, and supplies the matrices for
 * drawing. Both rest on `HalfExtent`, so picking and drawing agree. Cameras enter the scene's list
 * when enabled and leave it when disabled, which is how `Main` finds the latest.
 */
#include "engine/render/camera.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace {

float ScreenAspect() {
    return ScreenSize().x / ScreenSize().y;
}

}  // namespace

Handle<Camera> Camera::Main() {
    const auto& cameras = Service<RenderScene>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Mat4 Camera::WorldToCameraMatrix() const {
    // Undoes position and rotation only; the node's scale has no effect on the view.
    const Quat undo = Inverse(GetNode().Rotation());
    return ComposeMatrix(undo * -GetNode().Position(), undo, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(ScreenAspect());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfExtent(aspect);
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    // With `w` set to the depth, the near plane lands on -1 and the far plane on 1 after the
    // division. At a near plane of 0.5, z comes to -0.5 and w to 0.5.
    projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
    projection[2][3] = 1;
    projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    return projection;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the camera has no place in the view, and the division below would fail.
    if (local.z == 0) return {};
    return {Vec2(local) / (2 * local.z * HalfExtent(ScreenAspect())) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) - 0.5f) * 2.0f * HalfExtent(ScreenAspect());
    // The exact reverse of `WorldToViewportPoint`: z is depth along the camera's forward axis, not
    // distance from the eye.
    return GetNode().Position() + GetNode().Rotation() * (Vec3(across, 1) * point.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    return {Vec2(point) * ScreenSize(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint({point / ScreenSize(), nearClip});
    return {origin, Normalized(origin - GetNode().Position())};
}

void Camera::OnEnable() {
    Service<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // Works wherever the camera stands in the list, so disabling the main one brings back the one
    // enabled before it.
    std::erase(Service<RenderScene>().cameras, this);
}

Vec2 Camera::HalfExtent(float aspect) const {
    // The angle is vertical: 56 degrees give a half height of 0.53, and an aspect of 0.5 a half
    // width of 0.27.
    return Vec2{aspect, 1} * std::tan(fieldOfView * degToRad / 2);
}
