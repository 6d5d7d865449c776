#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

/// The two bones that move a vertex.
struct BoneWeights {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    float secondShare = 0;  // 0 to 1; the rest is the first bone's
};

/// What a mesh is made from. It has no normals: every triangle is lit as a flat facet, so share vertices freely.
struct MeshData {
    static constexpr std::size_t maxBones = 64;

    std::vector<Vec3> positions;
    std::vector<Color> colors;  // one a vertex; none for white
    std::vector<Vec2> uvs;      // one a vertex, for a textured material; (0, 0) is the picture's bottom left
    /// Three a triangle, clockwise as seen from the front, so that `Cross(b - a, c - a)` points outward.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each material slot after the first begins.
    std::vector<std::uint32_t> slotStarts;

    std::vector<BoneWeights> weights;  // one a vertex, for a skinned mesh
    std::vector<Mat4> bindPoses;       // one a bone: from the mesh's space into the bone's, in the rest pose
};

/// Immutable geometry. Copies share it, so pass and store it by value; equal meshes are drawn in one call.
class Mesh {
public:
    Mesh() = default;
    /// Throws `std::invalid_argument` when the lists do not fit together. With no triangles it warns and is unset.
    explicit Mesh(MeshData data);

    /// One unit square in the x-y plane around the origin, seen from -z.
    static const Mesh& Quad();

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Mesh&) const = default;

    /// Empty when the mesh is unset.
    const MeshData& Data() const { return Get().data; }
    const Bounds& GetBounds() const { return Get().bounds; }
    int TriangleCount() const { return static_cast<int>(Data().indices.size() / 3); }
    int SlotCount() const { return static_cast<int>(Data().slotStarts.size()) + 1; }
    /// The farthest that a vertex lies from a bone that moves it.
    float BoneReach() const { return Get().boneReach; }

private:
    friend class GpuCache;
    struct Shared {
        MeshData data;
        Bounds bounds;
        float boneReach = 0;
    };

    const Shared& Get() const { return shared ? *shared : Empty(); }
    static const Shared& Empty();

    std::shared_ptr<const Shared> shared;
};
