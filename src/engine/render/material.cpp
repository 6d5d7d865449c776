/*
 * Resolves property names to fields of a material and writes a renderer's overrides through them.
 * The Find methods return a pointer to the field, or null for an unknown name, so one lookup
 * serves reading and writing; tiling and offset are two fields under one name and travel as a Vec4
 * instead. MaterialOverrides keeps a typed value by name, and ApplyTo picks the lookup by that
 * type.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace {

constexpr std::string_view textureScaleOffset = "_BaseMap_ST";

}  // namespace

Color* Material::FindColor(std::string_view name) {
    if (name == "_Color") return &color;
    return name == "_EmissionColor" ? &emission : nullptr;
}

float* Material::FindFloat(std::string_view name) {
    return name == "_Smoothness" ? &smoothness : nullptr;
}

Texture* Material::FindTexture(std::string_view name) {
    if (name == "_PrintMap") return &print;
    return name == "_MainTex" || name == "_BaseMap" ? &texture : nullptr;
}

bool Material::SetVector(std::string_view name, Vec4 value) {
    if (name != textureScaleOffset) return false;
    textureTiling = {value.x, value.y};
    textureOffset = {value.z, value.w};
    return true;
}

std::optional<Vec4> Material::GetVector(std::string_view name) const {
    if (name != textureScaleOffset) return std::nullopt;
    return Vec4{textureTiling, textureOffset};
}

// A value of the wrong type changes nothing: a float set as "_Color" goes to FindFloat, which
// returns null.
void MaterialOverrides::ApplyTo(Material& material) const {
    for (const auto& [name, value] : entries) {
        if (const auto* color = std::get_if<Color>(&value)) {
            if (Color* property = material.FindColor(name)) *property = *color;
        } else if (const auto* number = std::get_if<float>(&value)) {
            if (float* property = material.FindFloat(name)) *property = *number;
        } else if (const auto* texture = std::get_if<Texture>(&value)) {
            if (Texture* property = material.FindTexture(name)) *property = *texture;
        } else {
            material.SetVector(name, std::get<Vec4>(value));
        }
    }
}

void MaterialOverrides::Set(std::string_view name, Value value) {
    // A name is kept once, even when its new value has another type. "_MainTex" and "_BaseMap" are
    // separate entries for one texture, so the one first set later wins in ApplyTo.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found != entries.end()) {
        found->value = std::move(value);
    } else {
        entries.push_back({std::string(name), std::move(value)});
    }
}
