/*
 * Settles the light and fog of one view and hands them to shader programs. The constructor starts
 * from the camera's background, lets the last atmosphere and sun in the scene override it, and
 * picks the point lights that matter most. `Apply` reads the chosen lights' nodes again, so they
 * must still exist when it runs.
 */
#include "engine/render/frame_lighting.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace {

float Prominence(const PointLight& light, Vec3 eye) {
    // The added 1 keeps the result finite for a light at the eye. Intensity 2 and range 10 give 5
    // at 3 metres.
    return light.intensity * light.range / (1 + Distance(light.GetNode().Position(), eye));
}

}  // namespace

FrameLighting::FrameLighting(const RenderView& view, Color background, int pointLightLimit)
    : eye(view.eye), skyColor(background), fogColor(background) {
    const RenderScene& scene = Service<RenderScene>();
    if (!scene.atmospheres.empty()) TakeAtmosphere(*scene.atmospheres.back());
    if (!scene.suns.empty()) {
        const SunLight& sun = *scene.suns.back();
        sunDirection = sun.GetNode().Forward();
        sunColor = sun.color * sun.intensity;
        shadowStrength = sun.shadowStrength;
    }
    // The shader's arrays have a fixed length, so a higher limit is cut to it.
    ChoosePointLights(view, std::min(pointLightLimit, WorldShaders::maxPointLights));
}

float FrameLighting::DistanceOfFog(float share) const {
    // Solves share = 1 - exp(-density * distance): half fog at a density of 0.1 lies 6.9 metres
    // away. A share of 1 is never reached and gives infinity.
    if (fogDensity > 0) return -std::log1p(-std::min(share, 1.0f)) / fogDensity;
    // With a slope of 0.01 and an offset of -0.1, half fog lies at 60 metres. Without a rising
    // ramp there is no such distance.
    return fogRamp.x > 0 ? (share - fogRamp.y) / fogRamp.x : infinity;
}

void FrameLighting::Apply(const GlProgram& program) const {
    program.Set("toSunFrame", glm::mat4_cast(Inverse(LookRotation(sunDirection))));
    program.Set("sunColor", ToVec4(sunColor));
    program.Set("skyColor", ToVec4(skyColor));
    program.Set("fogColor", ToVec4(fogColor));
    program.Set("fogRamp", fogRamp);
    program.Set("fogDensity", fogDensity);
    // Mean plus slope gives the sky's light, mean minus slope the ground's, so a factor from -1 to
    // 1 blends between them.
    program.Set("ambientMean", ToVec4((ambientSky + ambientGround) * 0.5f));
    program.Set("ambientSlope", ToVec4((ambientSky - ambientGround) * 0.5f));

    std::array<Vec4, WorldShaders::maxPointLights> places;
    std::array<Vec4, WorldShaders::maxPointLights> lightColors;
    for (int i = 0; i < pointLightCount; ++i) {
        const PointLight& light = *pointLights[i];
        // Places are relative to the eye. The division relies on `ChoosePointLights` having turned
        // away ranges of 0 or less.
        places[i] = {light.GetNode().Position() - eye, 1 / (light.range * light.range)};
        lightColors[i] = ToVec4(light.color * light.intensity);
    }
    // Entries from this count on are not filled in.
    program.Set("lightCount", pointLightCount);
    program.Set("lightPlaces", places);
    program.Set("lightColors", lightColors);
}

void FrameLighting::TakeAtmosphere(const Atmosphere& atmosphere) {
    skyColor = atmosphere.skyColor;
    fogColor = atmosphere.fogColor;
    if (atmosphere.fogMode == FogMode::Exponential) {
        fogDensity = std::max(atmosphere.fogDensity, 0.0f);
    } else {
        fogRamp = Ramp(atmosphere.fogStart, atmosphere.fogEnd);
    }
    ambientSky = atmosphere.ambientSky;
    ambientGround = atmosphere.ambientGround;
}

void FrameLighting::ChoosePointLights(const RenderView& view, int limit) {
    for (const PointLight* light : Service<RenderScene>().pointLights) {
        const bool shines = light->intensity > 0 && light->range > 0;
        // A light outside the view still counts if its range reaches in.
        if (!shines || !view.frustum.Touches(light->GetNode().Position(), light->range)) continue;
        // Each takes the place of the first that it outshines, which then tries the places after it.
        for (int i = 0; i < pointLightCount; ++i) {
            // Keeps the list sorted with the strongest first. With 5 and 3 held, a 4 swaps with
            // the 3, which is then left in `light`.
            if (Prominence(*light, eye) > Prominence(*pointLights[i], eye)) std::swap(light, pointLights[i]);
        }
        // `light` is now the weakest of those compared; it is added if there is room and dropped
        // if not.
        if (pointLightCount < limit) pointLights[pointLightCount++] = light;
    }
}
