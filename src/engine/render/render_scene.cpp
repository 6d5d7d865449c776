/*
 * Keeps renderers in a list where each knows its index, so that leaving needs no search.
 */
#include "engine/render/render_scene.h"

#include "engine/render/renderer.h"

void RenderScene::Add(Renderer& renderer) {
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer fills the gap, so the order may change. The renderer must be in the list.
    renderers.back()->listIndex = renderer.listIndex;
    renderers[renderer.listIndex] = renderers.back();
    renderers.pop_back();
}
