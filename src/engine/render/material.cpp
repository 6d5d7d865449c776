#include "engine/render/material.h"

Color* Material::FindColor(std::string_view name) {
    if (name == "_Color") return &color;
    return name == "_EmissionColor" ? &emission : nullptr;
}

float* Material::FindFloat(std::string_view name) {
    return name == "_Smoothness" ? &smoothness : nullptr;
}

Texture* Material::FindTexture(std::string_view name) {
    return name == "_MainTex" || name == "_BaseMap" ? &texture : nullptr;
}
