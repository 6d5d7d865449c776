#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_view.h"

/// A run of `DrawList::BoneRows`; empty for a rigid mesh.
struct BoneRange {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const BoneRange&) const = default;
};

/// Where and how a mesh shows, once.
struct Appearance {
    Mat4 matrix;
    Bounds bounds;  // in the world
    Color tint;
    BoneRange skin;
    bool receiveShadows = true;
};

/// As the vertex stage reads it.
struct MeshInstance {
    std::array<Vec4, 3> rows;
    Color tint;
};

/// The instances that one call draws.
struct MeshBatch {
    Mesh mesh;
    int slot = 0;
    Material material;  // its colour has gone into the instances' tints
    BoneRange skin;
    bool receiveShadows = true;
    bool mirrored = false;
    Bounds bounds;
    float order = 0;
    std::vector<MeshInstance> instances;
};

/// Batches whose memory is used again from frame to frame.
class BatchQueue {
public:
    std::span<MeshBatch> Batches() { return {batches.data(), count}; }
    MeshBatch& Append();
    void Clear();
    void SortByOrder();

private:
    std::vector<MeshBatch> batches;
    std::size_t count = 0;
};

/// What the renderers hand over in a frame, gathered into as few draws as it allows.
class DrawList {
public:
    /// Replaces the list by what the scene's renderers show in `seen`, which must outlast its use.
    void Gather(const RenderView& seen);

    const RenderView& GetView() const { return *view; }
    void Add(const Mesh& mesh, int slot, const Material& material, const Appearance& appearance);
    /// Its shadow alone, cast by every slot.
    void AddCaster(const Mesh& mesh, const Appearance& appearance);
    BoneRange AddSkin(const Mesh& mesh, std::span<const Handle<Node>> bones);

    std::span<const Vec4> BoneRows(BoneRange skin) const { return std::span(boneRows).subspan(skin.first, skin.count); }

    static constexpr int allSlots = -1;

    BatchQueue solid;    // small things first, so that they hide the ground before it is shaded
    BatchQueue blended;  // from the back to the front; then what is always on top, the largest first
    BatchQueue casters;

private:
    static void Enqueue(BatchQueue& queue, std::size_t firstToJoin, const Mesh& mesh, int slot,
                        const Material& material, const Appearance& appearance);
    void Sort();

    const RenderView* view = nullptr;
    std::vector<Vec4> boneRows;
    std::size_t firstBlendedOfRenderer = 0;
};
