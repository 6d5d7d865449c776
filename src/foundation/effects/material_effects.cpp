/*
 * Changes how materials and skinned meshes look: a glow that swings between two levels, random
 * textures and colours, texture offsets, and shared bones. The offset classes work in two steps.
 * Set finds the mesh and moves the offset out of the shared material into the component; a later
 * step writes a stored offset to the renderer's own material.
 */
#include "foundation/effects/material_effects.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

constexpr std::string_view glowProperty = "_Smoothness";
constexpr std::string_view variantTexture = "_BaseMap";

Vec2& OffsetOf(Material& material) {
    return *material.FindTextureOffset(variantTexture);
}

Vec2 TakeSharedOffset(const SkinnedMeshRenderer& renderer) {
    if (renderer.sharedMaterials.empty() || !renderer.sharedMaterials.front()) return {};
    // Reads and clears in one go, so a second call on the same material returns zero.
    return std::exchange(OffsetOf(*renderer.sharedMaterials.front()), {});
}

}  // namespace

void GlowBehaviour::OnFirstFrame() {
    renderer = GetNode().Find<ModelRenderer>();
    if (!renderer || renderer->sharedMaterials.empty()) {
        Log::Error("No {} was found on {}.", renderer ? "material" : "renderer", GetNode().Path());
        // Unset so that OnFrame does nothing after a failed lookup.
        renderer = nullptr;
        return;
    }
    slot = useSecondMaterial && renderer->sharedMaterials.size() > 1 ? 1 : 0;
    // Both start at the material's own value, so the first frame already picks an end to move to:
    // minGlow if the value equals maxGlow, otherwise maxGlow.
    current = target = *renderer->OwnMaterial(slot).FindFloat(glowProperty);
}

void GlowBehaviour::OnFrame() {
    if (!renderer) return;
    current = MoveTowards(current, target, fadeSpeed * Time().Delta());
    *renderer->OwnMaterial(slot).FindFloat(glowProperty) = current;
    if (current == target) target = target == maxGlow ? minGlow : maxGlow;
}

void MaterialRandomChanger::OnFirstFrame() {
    if (meshRenderers.empty()) return;
    // Picked once before the loop, so the renderers match each other. An empty list leaves that
    // property unchanged.
    const Texture* texture = textures.empty() ? nullptr : &Rng().Pick(textures);
    const Color* color = colors.empty() ? nullptr : &Rng().Pick(colors);
    for (const Handle<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer) continue;
        Material& material = renderer->OwnMaterial();
        if (Texture* property = material.FindTexture(textureName); property && texture) *property = *texture;
        if (Color* property = material.FindColor(colorName); property && color) *property = *color;
    }
}

void ChangeMaterialOffset::Show() {
    OffsetOf(mesh->OwnMaterial()) = offset;
}

void ChangeMaterialOffset::Set() {
    mesh = GetNode().Get<SkinnedMeshRenderer>();
    offset = TakeSharedOffset(*mesh);
}

void ChangeMaterialOffsetRandom::Set() {
    mesh = GetNode().Get<SkinnedMeshRenderer>();
    // Each call adds one more offset to choose from, a zero one if the mesh has no shared
    // material.
    offsets.push_back(TakeSharedOffset(*mesh));
}

void ChangeMaterialOffsetRandom::OnFirstFrame() {
    if (!offsets.empty()) OffsetOf(mesh->OwnMaterial()) = Rng().Pick(offsets);
}

void ChangeSkinMesh::Set() {
    if (!sourceRenderer) return;
    for (const Handle<SkinnedMeshRenderer>& target : targetRenderer) {
        if (!target) continue;
        // Bones and root are copied together, so the target meshes follow the source's skeleton.
        target->bones = sourceRenderer->bones;
        target->rootBone = sourceRenderer->rootBone;
    }
}
