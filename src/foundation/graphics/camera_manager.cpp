/*
 * Publishes the scene's camera manager on waking, withdraws it on destruction, and shakes the
 * camera's node with a preset strength and duration. Without a camera, shaking does nothing and
 * the edges are not measured.
 */
#include "foundation/graphics/camera_manager.h"

#include "engine/tween/shake.h"

namespace {

struct ShakePreset {
    float strengthFactor;
    float duration;
};

ShakePreset PresetOf(ShakeType type) {
    switch (type) {
        case ShakeType::Small: return {0.3f, 0.5f};
        case ShakeType::Medium: return {0.4f, 0.7f};
        case ShakeType::Large: return {0.5f, 0.9f};
    }
    // Covers values outside the named ones, which an enum can hold.
    return {0.1f, 0.5f};
}

}  // namespace

void CameraManager::ShakeCamera(ShakeType type) {
    const ShakePreset preset = PresetOf(type);
    if (cam) ShakeView(cam->GetNode(), preset.strengthFactor, preset.duration);
}

void CameraManager::OnWake() {
    Instance = this;
    if (!cam) return;
    leftEdge = EdgeAt(0);
    rightEdge = EdgeAt(1);
}

void CameraManager::OnDestroy() {
    Instance = nullptr;
    cam = nullptr;
}

Vec3 CameraManager::EdgeAt(float viewportX) const {
    return {Vec2(cam->ViewportToWorldPoint({viewportX, 0.5f, cam->nearClip})), 0};
}
