#pragma once

#include <span>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/system.h"

class Atmosphere;
class Camera;
class PointLight;
class Renderer;
class SunLight;

/// Everything that there is to draw. It exists with or without GL; components enter and leave it by themselves.
class RenderScene final : public System {
public:
    // The enabled ones, in the order they were enabled.
    std::vector<Camera*> cameras;
    std::vector<SunLight*> suns;
    std::vector<PointLight*> pointLights;
    std::vector<Atmosphere*> atmospheres;

    /// It is drawn, after those added before it, for as long as it exists.
    void AddOverlay(Overlay& overlay) { overlays.emplace_back(overlay); }
    std::span<const Handle<Overlay>> Overlays() const { return overlays; }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::span<Renderer* const> Renderers() const { return renderers; }

private:
    std::vector<Handle<Overlay>> overlays;
    std::vector<Renderer*> renderers;
};
