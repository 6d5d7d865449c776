#pragma once

#include "engine/math/random.h"
#include "engine/render/camera.h"

/// The patch of a level plane that a camera shows. It allocates nothing.
class VisibleGround {
public:
    /// `screenMargin` is the share of the screen left out on each side, `reach` how far from the camera it may extend.
    VisibleGround(const Camera& camera, float height, float screenMargin, float reach);

    bool IsUsable() const;
    bool IsInsideView(Vec3 point) const;
    /// Anywhere on it, but for a rim along its edges.
    Vec3 RandomPoint(Random& random) const;

private:
    using Polygon = std::array<Vec3, 16>;  // a square that six planes cut has at most ten corners

    void Clip(const Plane& plane);
    float PolygonArea() const;
    /// Of the triangle from the first corner to this one and the next.
    float TriangleArea(int corner) const;

    Frustum viewPlanes;
    Polygon polygon;
    int polygonCount = 0;
};
