#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

// Light multiplies colours as they stand in a picture: a facet shows its own colour where the ambient light and the
// sun's share add up to 1. Of several enabled suns or atmospheres the last enabled counts, so a light rig is switched
// by activating its node.

/// Shines along its node's +z.
class SunLight final : public Component {
public:
    Color color = Rgb(0xffe6b8);
    float intensity = 0.62f;
    float shadowStrength = 1;  // the share of the sun that a shadow takes away

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lights vertices, so it needs triangles smaller than its range, and casts no shadows. Only the few that matter most
/// to the view shine; see `QualitySettings::additionalLights`.
class PointLight final : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 8;  // metres, at which the light has faded to nothing

protected:
    void OnEnable() override;
    void OnDisable() override;
};

enum class FogMode {
    Linear,       // none at `fogStart`, all at `fogEnd`
    Exponential,  // at d metres from the eye, exp(-`fogDensity` × d) of the colour is left
};

/// The sky, the light that comes from it, and the fog.
class Atmosphere final : public Component {
public:
    Color skyColor = Rgb(0x4aa8f0);  // overhead
    Color fogColor = Rgb(0xf3dcb4);  // also the sky's at the horizon and below it
    FogMode fogMode = FogMode::Linear;
    float fogStart = 45;  // metres from the camera
    float fogEnd = 170;
    float fogDensity = 0.01f;             // per metre; below 0 it is 0
    Color ambientSky = Rgb(0x94a0c4);     // falls on facets that face up
    Color ambientGround = Rgb(0x8a7468);  // falls on those that face down

protected:
    void OnEnable() override;
    void OnDisable() override;
};
