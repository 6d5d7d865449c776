/*
 * Starts a separate alpha tween for each renderer that is set, all with the same settings.
 */
#include "foundation/effects/fade_out_material.h"

void FadeOutMaterial::SetFadeMaterials(bool disableOnComplete) {
    for (const auto& renderer : skinnedMeshRenderers) Fade(renderer, disableOnComplete);
    for (const auto& renderer : meshRenderers) Fade(renderer, disableOnComplete);
}

void FadeOutMaterial::Fade(Handle<ModelRenderer> renderer, bool disableOnComplete) {
    if (!renderer) return;
    const Tween fade = TweenProperty(
        *renderer, fadeSetting, [renderer] { return renderer->GetMaterial().color.a; },
        [renderer](float alpha) { renderer->OwnMaterial().color.a = alpha; });
    // Each tween carries this callback, so the first one to complete deactivates the node. A
    // missing renderer returns above and adds none.
    if (disableOnComplete) fade.OnComplete(*this, [this] { GetNode().SetActive(false); });
}
