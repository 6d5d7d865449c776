#pragma once

#include "engine/render/camera.h"

enum class ShakeType { Small, Medium, Large };

/// The scene's handle on the gameplay camera.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> Instance;

    Handle<Camera> cam;

    /// The scene's gameplay camera; none without a manager.
    static Handle<Camera> CurrentCam() { return Instance ? Instance->cam : nullptr; }

    Handle<Camera> Cam() const { return cam; }
    void SetCam(Handle<Camera> camera) { cam = camera; }

    // The middles of the near plane's sides when the scene woke, moved to z = 0.
    Vec3 LeftEdge() const { return leftEdge; }
    Vec3 RightEdge() const { return rightEdge; }

    void ShakeCamera(ShakeType type);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Vec3 EdgeAt(float viewportX) const;

    Vec3 leftEdge;
    Vec3 rightEdge;
};
