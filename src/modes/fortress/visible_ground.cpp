/*
 * Cuts a level square around the camera down to the part in view, and picks random points on what
 * is left. The constructor clips the square by each view plane in turn, and the area and the
 * points are then read from the resulting polygon as a fan of triangles around its first corner.
 * Check IsUsable before RandomPoint, which divides by the number of corners.
 */
#include "modes/fortress/visible_ground.h"

namespace {

constexpr float smallestArea = 1e-4f;
constexpr float pullToMiddle = 0.1f;

}  // namespace

VisibleGround::VisibleGround(const Camera& camera, float height, float screenMargin, float reach) {
    // A margin of 0.1 gives a zoom of 1.25, which pushes what stood at 0.8 of the half-screen out
    // to its edge. The margin must stay below 0.5.
    const float zoom = 1 / (1 - 2 * screenMargin);
    const Mat4 narrowing = ComposeMatrix({}, {}, {zoom, zoom, 1});
    viewPlanes = Frustum::Of(narrowing * camera.ProjectionMatrix() * camera.WorldToCameraMatrix());

    const Vec3 middle = Flattened(camera.GetNode().Position()) + axis::up * height;
    for (const Vec3& corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}}) {
        polygon[polygonCount++] = middle + corner * reach;
    }
    for (const Plane& plane : viewPlanes.planes) Clip(plane);
}

bool VisibleGround::IsUsable() const {
    return PolygonArea() > smallestArea;
}

bool VisibleGround::IsInsideView(Vec3 point) const {
    return std::ranges::all_of(viewPlanes.planes, [&](const Plane& plane) { return plane.SignedDistance(point) >= 0; });
}

Vec3 VisibleGround::RandomPoint(Random& random) const {
    int corner = 1;
    // Picks a triangle in proportion to its area: with areas 1 and 3, a draw of 0.5 gives 2, which
    // passes the first and stops in the second. The bound on `corner` keeps rounding from running
    // past the last triangle.
    for (float area = random.Value() * PolygonArea(); corner < polygonCount - 2 && area > TriangleArea(corner);) {
        area -= TriangleArea(corner++);
    }
    // The triangle widens away from the first corner, so without the root the points would crowd
    // there.
    const float outward = std::sqrt(random.Value());
    const Vec3 point = Lerp(polygon[0], Lerp(polygon[corner], polygon[corner + 1], random.Value()), outward);

    Vec3 sum;
    for (int i = 0; i < polygonCount; ++i) sum += polygon[i];
    return Lerp(point, sum / static_cast<float>(polygonCount), pullToMiddle);
}

void VisibleGround::Clip(const Plane& plane) {
    // The corners are read from a copy because the loop overwrites `polygon`.
    const Polygon whole = polygon;
    const int corners = std::exchange(polygonCount, 0);
    for (int i = 0; i < corners; ++i) {
        const Vec3& previous = whole[(i + corners - 1) % corners];
        const float before = plane.SignedDistance(previous);
        const float now = plane.SignedDistance(whole[i]);
        // An edge that crosses the plane adds the crossing point: distances of 3 and -1 put it 3/4
        // of the way along. The signs differ here, so the divisor is never 0.
        if ((before >= 0) != (now >= 0)) polygon.at(polygonCount++) = Lerp(previous, whole[i], before / (before - now));
        if (now >= 0) polygon.at(polygonCount++) = whole[i];
    }
}

float VisibleGround::PolygonArea() const {
    float area = 0;
    for (int corner = 1; corner < polygonCount - 1; ++corner) area += TriangleArea(corner);
    return area;
}

float VisibleGround::TriangleArea(int corner) const {
    return Length(Cross(polygon[corner] - polygon[0], polygon[corner + 1] - polygon[0])) / 2;
}
