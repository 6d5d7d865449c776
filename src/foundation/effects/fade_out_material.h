#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

/// Fades a dying body or a broken thing out, so that it does not just vanish.
class FadeOutMaterial : public Component {
public:
    std::vector<Handle<SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<Handle<MeshRenderer>> meshRenderers;
    TweenSettings<float> fadeSetting{.from = 1, .to = 0};  // of the alpha

    /// With `disableOnComplete` the node is deactivated at the end, provided that there was something to fade.
    void SetFadeMaterials(bool disableOnComplete);
    float TotalFadeTime() const { return fadeSetting.timing.startDelay + fadeSetting.timing.duration; }

private:
    void Fade(Handle<ModelRenderer> renderer, bool disableOnComplete);
};
