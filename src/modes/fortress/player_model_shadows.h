#pragma once

#include "engine/render/mesh_renderer.h"

/// Makes every mesh of the hero's model cast a shadow whatever its own material does, by giving each a hidden copy that
/// casts and does nothing else.
class PlayerModelShadows : public Component {
public:
    static constexpr const char* ShadowCopyName = "__PlayerShadowCaster";

    /// Without it the model's own shadows are switched on, and no copies are made.
    std::shared_ptr<Material> shadowCasterMaterial;

protected:
    void OnEnable() override { Refresh(); }
    void OnLateFrame() override;
    void OnDisable() override { ClearShadowCopies(); }

private:
    struct ShadowCopy {
        Handle<ModelRenderer> source;
        Handle<ModelRenderer> copy;
    };

    void Refresh();
    template <class T>
    std::vector<Handle<T>> FindSources() const;
    void EnableShadows() const;
    void RebuildShadowCopies();
    template <class T>
    void AddCopyOf(T& source);
    void ClearShadowCopies();
    bool HaveChildrenChanged() const;

    std::vector<ShadowCopy> shadowCopies;
    std::vector<Handle<Node>> knownChildren;  // the copies aside, so that making them starts no further rebuild
};
