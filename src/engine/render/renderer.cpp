/*
 * Enters a renderer in the scene's list when it is enabled and removes it when disabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

void Renderer::OnEnable() {
    Service<RenderScene>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderScene>().Remove(*this);
}
