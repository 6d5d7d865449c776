#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

enum class ShadowCasting { Off, On, ShadowsOnly };

/// What the plain and the skinned mesh renderer have in common.
class ModelRenderer : public Renderer {
public:
    Mesh mesh;
    /// Drawn in place of `mesh` beyond `farDistance`, and always in the shadow map. Optional; the same bind poses.
    Mesh farMesh;
    // Metres from the camera, multiplied by the quality settings' level-of-detail bias (0.6 to 2).
    float farDistance = 15;
    float cullDistance = infinity;

    /// One a material slot of the mesh; a slot without one is white and matt.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Multiplies the materials' colours for this renderer alone, at no cost in draws.
    Color tint;
    /// Shown in place of the materials' own values, in every slot, while the materials stay shared.
    MaterialOverrides overrides;
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receiveShadows = true;
    std::uint32_t renderingLayerMask = 1;

    /// The shared material, without `overrides`.
    const Material& GetMaterial(std::size_t slot = 0) const;
    /// A material that no other renderer has: the shared one is copied on first use. May be assigned to.
    Material& OwnMaterial(std::size_t slot = 0);

    /// The box around it in the world.
    virtual Bounds WorldBounds() const = 0;

protected:
    void SubmitModel(DrawList& list, std::span<const Handle<Node>> bones) const;

private:
    /// With `overrides`; `scratch` holds it when there are any.
    const Material& ShownMaterial(std::size_t slot, Material& scratch) const;
};

class MeshRenderer final : public ModelRenderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override { SubmitModel(list, {}); }

private:
    mutable Bounds worldBounds;
    mutable Bounds measuredMesh;
    mutable std::uint32_t measuredVersion = 0;
};

/// A mesh that follows bones, wherever they go; its own node's pose plays no part.
class SkinnedMeshRenderer final : public ModelRenderer {
public:
    std::vector<Handle<Node>> bones;  // in the order of the mesh's bind poses
    Handle<Node> rootBone;            // whose scale sizes the bounds; the first bone when unset

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    bool HasAllBones() const;
};

/// Gives a node a mesh in its vertex colours.
inline MeshRenderer& AddMesh(Node& node, const Mesh& mesh) {
    return node.Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.mesh = mesh; });
}

inline MeshRenderer& AddMesh(Node& node, const Mesh& mesh, const Material& material) {
    MeshRenderer& renderer = AddMesh(node, mesh);
    renderer.OwnMaterial() = material;
    return renderer;
}
