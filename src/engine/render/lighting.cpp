/*
 * Lights and atmospheres enter the RenderScene's lists when enabled and leave them when disabled.
 * Appending keeps each list in order of enabling, with the newest at the back.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

void SunLight::OnEnable() {
    Service<RenderScene>().suns.push_back(this);
}

void SunLight::OnDisable() {
    std::erase(Service<RenderScene>().suns, this);
}

void PointLight::OnEnable() {
    Service<RenderScene>().pointLights.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Service<RenderScene>().pointLights, this);
}

void Atmosphere::OnEnable() {
    Service<RenderScene>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Service<RenderScene>().atmospheres, this);
}
