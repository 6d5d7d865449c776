#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/node.h"

/// Looks along its node's +z. The screen shows the world through the main camera.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are screen units, and the z of both is
/// the depth in front of the camera in metres, negative behind it.
class Camera final : public Component {
public:
    float fieldOfView = 56;  // degrees, vertical
    float nearClip = 0.5f;
    float farClip = 400;
    Color background = colors::black;  // where there is no `Atmosphere`
    LayerMask cullingMask = LayerMask::All();
    bool renderShadows = true;
    bool postProcessing = true;

    /// The camera that was enabled last and still is, or none.
    static Handle<Camera> Main();

    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// For a picture whose width over its height is not the screen's.
    Mat4 ProjectionMatrix(float aspect) const;
    Frustum GetFrustum() const { return Frustum::Of(ProjectionMatrix() * WorldToCameraMatrix()); }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtent(float aspect) const;
};
