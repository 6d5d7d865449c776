#pragma once

#include <optional>

#include "engine/render/camera.h"

/// What one picture of the world takes in.
struct RenderView {
    RenderView(const Camera& camera, int width, int height);

    /// The way to a point of the picture, from -1 to 1 across and up, for each metre of depth.
    Vec3 RayThrough(Vec2 point) const { return rotation * Vec3(point * halfExtent, 1); }
    bool Sees(const Bounds& bounds) const { return frustum.Touches(bounds); }
    bool SeesAboveHorizon() const;
    /// Whether its shadow may fall on anything in the picture. The ground is taken to lie near y = 0.
    bool NeedsShadowOf(const Bounds& bounds) const;

    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;
    Frustum frustum;
    Vec2 halfExtent;
    LayerMask layers;
    float lodBias = 1;
    std::optional<Frustum> shadowFrustum;
    Vec3 sunDirection = -axis::up;
    /// What the world's fog is in this view: its colour, the slope and offset of a linear ramp over the distance from
    /// the eye, and the density of exponential fog. None when both are 0.
    struct Fog {
        Color color;
        Vec2 ramp;
        float density = 0;
    } fog;
};
