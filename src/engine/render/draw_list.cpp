/*
 * Gathers what the renderers submit into batches that can be drawn with one call each. `Gather`
 * empties the queues, lets the visible layers' renderers call back into `Add`, `AddCaster` and
 * `AddSkin`, and then sorts. `Enqueue` joins an instance to a batch that matches in all but
 * colour, or starts a new one. Bone ranges point into `boneRows` and hold until the next `Gather`.
 */
#include "engine/render/draw_list.h"

#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

// GLM stores columns, hence the transpose. The last row of an affine matrix is always 0, 0, 0, 1
// and is left out.
std::array<Vec4, 3> RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// A negative determinant, as from a scale of (-1, 1, 1), turns the triangles' winding around, so
// such instances need a batch of their own.
bool Mirrors(const Mat4& matrix) {
    return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

// A new field of `Material` that affects drawing must be compared here too, or materials that
// differ in it would share a batch.
bool DifferOnlyInColor(const Material& a, const Material& b) {
    return a.shading == b.shading && a.emission == b.emission && a.smoothness == b.smoothness &&
           a.texture == b.texture && a.textureTiling == b.textureTiling && a.textureOffset == b.textureOffset &&
           a.print == b.print && a.alwaysOnTop == b.alwaysOnTop;
}

}  // namespace

MeshBatch& BatchQueue::Append() {
    // Takes up a cleared batch before making a new one. Growth may move the batches, so the
    // reference holds only until the next call.
    if (count == batches.size()) batches.emplace_back();
    return batches[count++];
}

void BatchQueue::Clear() {
    for (MeshBatch& batch : Batches()) {
        // Saves the instances' memory while the rest of the batch is reset, which also lets go of
        // its mesh and material.
        std::vector<MeshInstance> memory = std::move(batch.instances);
        memory.clear();
        batch = {.instances = std::move(memory)};
    }
    count = 0;
}

void BatchQueue::SortByOrder() {
    // An insertion sort keeps equals in their order and, unlike `std::stable_sort`, needs no memory.
    const std::span<MeshBatch> all = Batches();
    for (auto next = all.begin(); next != all.end(); ++next) {
        // Moves the batch to just behind the last one that is not greater: in 1, 3, 2 the 2 goes
        // before the 3.
        std::rotate(std::ranges::upper_bound(all.begin(), next, next->order, {}, &MeshBatch::order), next, next + 1);
    }
}

void DrawList::Gather(const RenderView& seen) {
    view = &seen;
    for (BatchQueue* queue : {&solid, &blended, &casters}) queue->Clear();
    boneRows.clear();
    for (const Renderer* renderer : Service<RenderScene>().Renderers()) {
        // Blended instances join only batches of their own renderer. Joined across renderers, they
        // could no longer be sorted by distance one against the other.
        firstBlendedOfRenderer = blended.Batches().size();
        if (seen.layers.Has(renderer->GetNode().layer)) renderer->Submit(*this);
    }
    Sort();
}

void DrawList::Add(const Mesh& mesh, int slot, const Material& material, const Appearance& appearance) {
    const float alpha = material.color.a * appearance.tint.a;
    if (alpha <= 0) return;
    // Opaque materials with another shading than `Lit` go to the blended queue as well.
    if (material.shading == Shading::Lit && alpha >= 1) {
        Enqueue(solid, 0, mesh, slot, material, appearance);
    } else {
        Enqueue(blended, firstBlendedOfRenderer, mesh, slot, material, appearance);
    }
}

void DrawList::AddCaster(const Mesh& mesh, const Appearance& appearance) {
    Enqueue(casters, 0, mesh, allSlots, {}, appearance);
}

BoneRange DrawList::AddSkin(const Mesh& mesh, std::span<const Handle<Node>> bones) {
    const std::vector<Mat4>& bindPoses = mesh.Data().bindPoses;
    const std::size_t first = boneRows.size();
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        // Three rows to a bone. `bones` must hold a node for each bind pose, in the same order.
        for (const Vec4& row : RowsOf(bones[i]->WorldMatrix() * bindPoses[i])) boneRows.push_back(row);
    }
    return {first, boneRows.size() - first};
}

void DrawList::Enqueue(BatchQueue& queue, std::size_t firstToJoin, const Mesh& mesh, int slot, const Material& material,
                       const Appearance& appearance) {
    const bool mirrored = Mirrors(appearance.matrix);
    const std::span<MeshBatch> candidates = queue.Batches().subspan(firstToJoin);
    const auto found = std::ranges::find_if(candidates, [&](const MeshBatch& batch) {
        // Equal skins mean the same run of bone rows; rigid meshes all have the empty run and so
        // can join.
        return batch.mesh == mesh && batch.slot == slot && batch.skin == appearance.skin &&
               batch.mirrored == mirrored && batch.receiveShadows == appearance.receiveShadows &&
               DifferOnlyInColor(batch.material, material);
    });
    MeshBatch& batch = found != candidates.end() ? *found : queue.Append();
    // Empty only for a batch just appended, since a batch that was found already holds an
    // instance.
    if (batch.instances.empty()) {
        batch.mesh = mesh;
        batch.slot = slot;
        batch.material = material;
        batch.skin = appearance.skin;
        batch.receiveShadows = appearance.receiveShadows;
        batch.mirrored = mirrored;
    }
    batch.bounds.Include(appearance.bounds);
    batch.instances.push_back({RowsOf(appearance.matrix), material.color * appearance.tint});
}

void DrawList::Sort() {
    for (MeshBatch& batch : solid.Batches()) batch.order = SqrLength(batch.mesh.GetBounds().Size());
    for (MeshBatch& batch : blended.Batches()) {
        // Sorted upwards, a batch 10 metres away (-10) comes before one at 2 metres (-2). Those
        // always on top get values above 0 and so follow them all; a size of 3 gives 0.25 and
        // precedes a size of 1 with 0.5.
        batch.order = batch.material.alwaysOnTop ? 1 / (1 + Length(batch.bounds.Size()))
                                                 : -Distance(batch.bounds.Center(), view->eye);
    }
    solid.SortByOrder();
    blended.SortByOrder();
}
