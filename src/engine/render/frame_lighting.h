#pragma once

#include <array>

#include "engine/render/lighting.h"
#include "engine/render/render_view.h"
#include "engine/render/world_shaders.h"

/// The scene's sun, sky, fog and the point lights that matter to one view, as the shaders take them.
class FrameLighting {
public:
    FrameLighting(const RenderView& view, Color background, int pointLightLimit);

    Vec3 SunDirection() const { return sunDirection; }
    /// 0 without a sun.
    Color FogColor() const { return fogColor; }
    float ShadowStrength() const { return shadowStrength; }
    /// How far from the eye the fog has taken that share of all colour.
    float DistanceOfFog(float share) const;
    bool IsFogExponential() const { return fogDensity > 0; }
    RenderView::Fog Fog() const { return {fogColor, fogRamp, fogDensity}; }

    /// Sets the uniforms of the program in use.
    void Apply(const GlProgram& program) const;

private:
    void TakeAtmosphere(const Atmosphere& atmosphere);
    void ChoosePointLights(const RenderView& view, int limit);

    Vec3 eye;
    Vec3 sunDirection = -axis::up;
    Color sunColor = colors::black;
    float shadowStrength = 0;
    Color skyColor;
    Color fogColor;
    Vec2 fogRamp;
    float fogDensity = 0;
    Color ambientSky = colors::white;
    Color ambientGround = colors::white.Shaded(0.5f);
    std::array<const PointLight*, WorldShaders::maxPointLights> pointLights{};
    int pointLightCount = 0;
};

/// The slope and offset of a line that is 0 at `from` and 1 at `to`.
inline Vec2 Ramp(float from, float to) {
    return from == to ? Vec2{} : Vec2{1, -from} / (to - from);
}

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}
