/*
 * Keeps a shadow-casting child beside each mesh of the model. Refresh notes the model's children,
 * switches on the shadows of the real meshes and rebuilds the copies; between refreshes, each late
 * frame carries the source's enabled state and layers over to its copy. Copies are told from real
 * nodes by their name alone.
 */
#include "modes/fortress/player_model_shadows.h"

namespace {

bool IsCopy(const Node& node) {
    return node.name == PlayerModelShadows::ShadowCopyName;
}

void Follow(const ModelRenderer& source, ModelRenderer& copy) {
    copy.SetEnabled(source.IsEnabled());
    copy.GetNode().layer = source.GetNode().layer;
    copy.renderingLayerMask = source.renderingLayerMask;
}

}  // namespace

void PlayerModelShadows::OnLateFrame() {
    if (HaveChildrenChanged()) Refresh();
    for (const auto& [source, copy] : shadowCopies) {
        // Either side can be gone before the next refresh, for instance when a part of the model
        // is destroyed.
        if (source && copy) Follow(*source, *copy);
    }
}

void PlayerModelShadows::Refresh() {
    knownChildren.clear();
    for (Node* child : GetNode().Children()) {
        if (!IsCopy(*child)) knownChildren.emplace_back(child);
    }
    EnableShadows();
    RebuildShadowCopies();
}

template <class T>
std::vector<Handle<T>> PlayerModelShadows::FindSources() const {
    std::vector<Handle<T>> sources = GetNode().FindAllInChildren<T>();
    // Without this a refresh would make copies of the copies.
    std::erase_if(sources, [](const Handle<T>& source) { return IsCopy(source->GetNode()); });
    return sources;
}

void PlayerModelShadows::EnableShadows() const {
    for (const Handle<ModelRenderer>& source : FindSources<ModelRenderer>()) {
        source->shadowCasting = ShadowCasting::On;
        source->receiveShadows = true;
    }
}

void PlayerModelShadows::RebuildShadowCopies() {
    if (!shadowCasterMaterial) return;
    ClearShadowCopies();
    for (const auto& source : FindSources<SkinnedMeshRenderer>()) AddCopyOf(*source);
    for (const auto& source : FindSources<MeshRenderer>()) AddCopyOf(*source);
}

template <class T>
void PlayerModelShadows::AddCopyOf(T& source) {
    if (!source.mesh) return;
    T& copy = source.GetNode().AddChild(ShadowCopyName).template Add<T>();
    copy.mesh = source.mesh;
    // The copy shares the bones of its source, so its shadow takes the same pose without being
    // animated itself.
    if constexpr (std::same_as<T, SkinnedMeshRenderer>) {
        copy.bones = source.bones;
        copy.rootBone = source.rootBone;
    }
    // One material for each slot of the source, and at least one: 3 slots give 3, none gives 1.
    copy.sharedMaterials.assign(std::max<std::size_t>(source.sharedMaterials.size(), 1), shadowCasterMaterial);
    copy.shadowCasting = ShadowCasting::ShadowsOnly;
    copy.receiveShadows = false;
    Follow(source, copy);
    shadowCopies.push_back({source, copy});
}

void PlayerModelShadows::ClearShadowCopies() {
    for (const ShadowCopy& pair : shadowCopies) {
        if (pair.copy) pair.copy->GetNode().Destroy();
    }
    shadowCopies.clear();
}

// Compares the direct children, in order, with those of the last refresh. One added, removed or
// moved among the others counts as a change.
bool PlayerModelShadows::HaveChildrenChanged() const {
    auto known = knownChildren.begin();
    for (const Node* child : GetNode().Children()) {
        if (IsCopy(*child)) continue;
        if (known == knownChildren.end() || known->Get() != child) return true;
        ++known;
    }
    return known != knownChildren.end();
}
