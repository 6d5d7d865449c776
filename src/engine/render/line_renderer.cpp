#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace {

/// A sharp turn would throw its corner far out; beyond this the corner is cut.
constexpr float flattestCorner = 0.25f;  // the cosine of half the turn

/// Across the segment, in the ribbon's plane, with a length of 1.
Vec3 SideOf(Vec3 along, Vec3 face) {
    const Vec3 side = Normalized(Cross(face, along));
    return side == Vec3{} ? Normalized(Cross(axis::up, along)) : side;
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    points.resize(std::max(count, 0));
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    points.at(index) = point;
}

void LineRenderer::Submit(DrawList& list) const {
    if (points.size() < 2) return;
    Shape shape = Current(list.GetView().eye);
    if (shape != built || !mesh) {
        mesh = Build(shape);
        built = std::move(shape);
    }
    if (!mesh) return;
    const Bounds bounds = mesh.GetBounds();
    if (!list.GetView().Sees(bounds)) return;
    list.Add(mesh, 0, material, {.matrix = Mat4(), .bounds = bounds, .receiveShadows = false});
}

LineRenderer::Shape LineRenderer::Current(Vec3 eye) const {
    return {.points = points,
            .space = useWorldSpace ? Mat4() : GetNode().WorldMatrix(),
            // A flat line does not turn with the camera, so it need not be made again when the camera moves.
            .eye = alignment == LineAlignment::View ? eye : Vec3{},
            .alignment = alignment,
            .startWidth = startWidth,
            .endWidth = endWidth,
            .startColor = startColor,
            .endColor = endColor};
}

Mesh LineRenderer::Build(const Shape& shape) {
    const std::size_t count = shape.points.size();
    std::vector<Vec3> world(count);
    for (std::size_t i = 0; i < count; ++i) world[i] = TransformPoint(shape.space, shape.points[i]);
    std::vector<float> along(count, 0.0f);  // metres from the start
    for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + Distance(world[i - 1], world[i]);
    const float length = along.back();
    if (length <= 0) return {};

    const Vec3 flatFace = Normalized(Vec3(shape.space[1]));
    MeshData data;
    for (std::size_t i = 0; i < count; ++i) {
        // A point that repeats its neighbour borrows the direction of the next segment that has one.
        const auto direction = [&](std::size_t from, std::size_t to) { return Normalized(world[to] - world[from]); };
        const Vec3 before = i > 0 ? direction(i - 1, i) : Vec3{};
        const Vec3 after = i + 1 < count ? direction(i, i + 1) : Vec3{};
        const Vec3 face = shape.alignment == LineAlignment::Flat ? flatFace : Normalized(shape.eye - world[i]);
        const Vec3 sideBefore = before == Vec3{} ? Vec3{} : SideOf(before, face);
        const Vec3 sideAfter = after == Vec3{} ? Vec3{} : SideOf(after, face);
        Vec3 side = Normalized(sideBefore + sideAfter);
        if (side == Vec3{}) side = sideBefore == Vec3{} ? sideAfter : sideBefore;
        const float reference = std::max(Dot(side, sideAfter == Vec3{} ? sideBefore : sideAfter), flattestCorner);

        const float share = along[i] / length;
        const float halfWidth = std::lerp(shape.startWidth, shape.endWidth, share) / 2 / reference;
        const Color color = shape.startColor + (shape.endColor - shape.startColor) * share;
        data.positions.push_back(world[i] - side * halfWidth);
        data.positions.push_back(world[i] + side * halfWidth);
        data.colors.insert(data.colors.end(), 2, color);
        data.uvs.push_back({share, 0});
        data.uvs.push_back({share, 1});
        if (i == 0) continue;
        const auto first = static_cast<std::uint32_t>(2 * i - 2);
        data.indices.insert(data.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    return Mesh(std::move(data));
}
