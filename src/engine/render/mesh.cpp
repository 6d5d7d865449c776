/*
 * Turns lists of vertices and indices into immutable shared geometry. The constructor checks the
 * lists, measures the bounds and the bone reach once, and moves everything into one block that
 * copies of the mesh point to. An unset mesh has no block and answers from a static empty one.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw std::invalid_argument(fmt::format("A mesh has {}.", fault));
}

void Validate(const MeshData& data) {
    const std::size_t vertices = data.positions.size();
    const auto fitsVertices = [&](const auto& list) { return list.empty() || list.size() == vertices; };
    Require(fitsVertices(data.colors) && fitsVertices(data.uvs) && fitsVertices(data.weights),
            "a list that is not as long as its positions");
    Require(data.indices.size() % 3 == 0, "an unfinished triangle");
    Require(data.bindPoses.size() <= MeshData::maxBones, "too many bones");
    for (const std::uint32_t index : data.indices) Require(index < vertices, "an index beyond its vertices");
    for (const Vec3& position : data.positions) Require(IsFinite(position), "a position that is not finite");
    // Both bones must exist even where secondShare is 0. MeasureBoneReach relies on this and
    // indexes the bind poses unchecked.
    for (const BoneWeights& weights : data.weights) {
        Require(std::max(weights.first, weights.second) < data.bindPoses.size(), "a bone with no bind pose");
    }
    // Starts may repeat or equal the index count, which gives an empty slot. With 12 indices, {6,
    // 6} and {12} pass, while {6, 3} and {4} throw.
    std::uint32_t previous = 0;
    for (const std::uint32_t start : data.slotStarts) {
        Require(start >= previous && start <= data.indices.size() && start % 3 == 0, "a misplaced material slot");
        previous = start;
    }
}

float MeasureBoneReach(const MeshData& data) {
    float reach = 0;
    for (std::size_t i = 0; i < data.weights.size(); ++i) {
        // A bind pose takes the vertex into the space of its bone, whose origin is the bone
        // itself, so the length is their distance in the rest pose.
        reach = std::max(reach, Length(TransformPoint(data.bindPoses[data.weights[i].first], data.positions[i])));
    }
    return reach;
}

}  // namespace

Mesh::Mesh(MeshData data) {
    Validate(data);
    if (data.indices.empty()) {
        Log::WarnOnce("An empty mesh is not drawn.");
        return;
    }
    // Both measurements must come before the data is moved away below.
    Bounds bounds;
    for (const Vec3& position : data.positions) bounds.Include(position);
    const float boneReach = MeasureBoneReach(data);
    shared = std::make_shared<const Shared>(std::move(data), bounds, boneReach);
}

const Mesh& Mesh::Quad() {
    // Clockwise from -z: in the first triangle b - a is (0, 1, 0) and c - a is (1, 1, 0), and
    // their cross product is (0, 0, -1).
    static const Mesh quad({.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                            .indices = {0, 1, 2, 0, 2, 3}});
    return quad;
}

const Mesh::Shared& Mesh::Empty() {
    static const Shared empty;
    return empty;
}
