/*
 * Decides each frame whether a model is drawn, at which detail and with which materials. Both
 * kinds of renderer pass through SubmitModel, which asks the subclass for its world bounds, drops
 * what is too far or neither seen nor casting a shadow, and then fills the draw list. Overrides
 * are laid over a scratch copy, so drawing leaves the shared materials untouched.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace {

/// A fading thing loses its shadow once it is fainter than this.
constexpr float faintestCaster = 0.5f;

}  // namespace

const Material& ModelRenderer::GetMaterial(std::size_t slot) const {
    static const Material plain;
    return slot < sharedMaterials.size() && sharedMaterials[slot] ? *sharedMaterials[slot] : plain;
}

Material& ModelRenderer::OwnMaterial(std::size_t slot) {
    if (slot >= sharedMaterials.size()) sharedMaterials.resize(slot + 1);
    // The count is 0 for an empty slot, which gets a copy of the plain material, and above 1 when
    // something else holds the material too. At 1 it is already this renderer's own and is kept.
    if (sharedMaterials[slot].use_count() != 1) sharedMaterials[slot] = std::make_shared<Material>(GetMaterial(slot));
    return *sharedMaterials[slot];
}

// The result may refer to scratch, so it holds only until the next call with the same scratch.
const Material& ModelRenderer::ShownMaterial(std::size_t slot, Material& scratch) const {
    if (overrides.IsEmpty()) return GetMaterial(slot);
    scratch = GetMaterial(slot);
    overrides.ApplyTo(scratch);
    return scratch;
}

void ModelRenderer::SubmitModel(DrawList& list, std::span<const Handle<Node>> bones) const {
    if (!mesh) return;
    const RenderView& view = list.GetView();
    const Bounds bounds = WorldBounds();
    // Measured to the nearest point of the box, so it is 0 inside it. With a bias of 2, a model 30
    // metres away counts as 15.
    const float distance = Distance(bounds.ClosestPoint(view.eye), view.eye) / view.lodBias;
    if (distance > cullDistance) return;

    Material scratch;
    const Material& material = ShownMaterial(0, scratch);
    const bool isSeen = shadowCasting != ShadowCasting::ShadowsOnly && view.Sees(bounds);
    // Slot 0 decides for the whole model: an alpha of 0.8 under a tint of 0.6 gives 0.48, too
    // faint for a shadow. This must be settled before the loop below, which reuses scratch and so
    // may change what material refers to.
    const bool casts = shadowCasting != ShadowCasting::Off && material.shading == Shading::Lit &&
                       material.color.a * tint.a >= faintestCaster && view.NeedsShadowOf(bounds);
    if (!isSeen && !casts) return;

    const Mesh& shown = farMesh && distance > farDistance ? farMesh : mesh;
    // Bones place the vertices in the world by themselves, hence the identity matrix. The skin is
    // added once and serves the far mesh too, which has the same bind poses.
    const Appearance appearance{.matrix = bones.empty() ? GetNode().WorldMatrix() : Mat4(),
                                .bounds = bounds,
                                .tint = tint,
                                .skin = bones.empty() ? BoneRange{} : list.AddSkin(mesh, bones),
                                .receiveShadows = receiveShadows};
    if (casts) list.AddCaster(farMesh ? farMesh : mesh, appearance);
    for (int slot = 0; isSeen && slot < shown.SlotCount(); ++slot) {
        list.Add(shown, slot, ShownMaterial(slot, scratch), appearance);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds& local = mesh.GetBounds();
    const std::uint32_t version = GetNode().TransformVersion();
    // The box is measured again only when the node has moved or the mesh's own box differs.
    // Another mesh with an equal box can keep the result.
    if (version != measuredVersion || local.min != measuredMesh.min || local.max != measuredMesh.max) {
        worldBounds = local.Transformed(GetNode().WorldMatrix());
        measuredMesh = local;
        measuredVersion = version;
    }
    return worldBounds;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasAllBones()) return {};
    Bounds bounds;
    for (const Handle<Node>& bone : bones) bounds.Include(bone->Position());
    // The largest axis counts, without its sign: a scale of (1, -2, 1) and a reach of 0.5 widen
    // the box by 1 on every side.
    const Vec3 scale = glm::abs((rootBone ? rootBone : bones.front())->WorldScale());
    const float reach = mesh.BoneReach() * std::max({scale.x, scale.y, scale.z});
    return {bounds.min - reach, bounds.max + reach};
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (HasAllBones()) {
        SubmitModel(list, bones);
    } else if (mesh) {
        Log::WarnOnce(fmt::format("{} lacks bones for its mesh, and is not drawn.", GetNode().Path()));
    }
}

bool SkinnedMeshRenderer::HasAllBones() const {
    // Surplus bones are allowed, but one unset handle anywhere rules the mesh out, since
    // WorldBounds follows every handle.
    return !bones.empty() && bones.size() >= mesh.Data().bindPoses.size() &&
           std::ranges::find(bones, Handle<Node>()) == bones.end();
}
