#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

enum class Shading {
    Lit,       // solid, and fades when its colour's alpha falls below 1
    Unlit,     // its own colours, blended by their alpha; two-sided and shadowless
    Additive,  // like `Unlit`, but adds light
};

/// How a surface looks. The mesh's vertex colours, `color` and `texture` are multiplied together.
struct Material {
    Shading shading = Shading::Lit;
    Color color;                     // "_Color"
    Color emission = colors::black;  // "_EmissionColor": added after lighting
    float smoothness = 0;            // "_Smoothness": 0 is matt; toward 1 the facets glint in the sun
    Texture texture;                 // "_MainTex" or "_BaseMap"
    Vec2 textureOffset;
    bool alwaysOnTop = false;  // not hidden by what stands before it; for the unlit and the additive

    // The properties by name; none when there is no such property.
    Color* FindColor(std::string_view name);
    float* FindFloat(std::string_view name);
    Texture* FindTexture(std::string_view name);
    Vec2* FindTextureOffset(std::string_view name) { return FindTexture(name) ? &textureOffset : nullptr; }
};
