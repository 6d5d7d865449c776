#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

enum class Shading {
    Lit,       // solid, and fades when its colour's alpha falls below 1
    Unlit,     // its own colours, blended by their alpha; two-sided and shadowless
    Additive,  // like `Unlit`, but adds light
};

/// How a surface looks. The mesh's vertex colours, `color` and `texture` are multiplied together, and `print` is laid
/// over them.
struct Material {
    Shading shading = Shading::Lit;
    Color color;                     // "_Color"
    Color emission = colors::black;  // "_EmissionColor": added after lighting
    float smoothness = 0;            // "_Smoothness": 0 is matt; toward 1 the facets glint in the sun
    Texture texture;                 // "_MainTex" or "_BaseMap"
    /// "_BaseMap_ST" as tiling x, tiling y, offset x, offset y: the texture is read at uv × tiling + offset, so a
    /// tiling of 2 shows it twice across the mesh's uvs. Beyond [0, 1] it needs a texture that repeats.
    Vec2 textureTiling{1, 1};
    Vec2 textureOffset;
    /// "_PrintMap": lettering or a badge, on the mesh's own uvs, untiled; its alpha lays its colours over the others.
    /// Lit only.
    Texture print;
    bool alwaysOnTop = false;  // not hidden by what stands before it; for the unlit and the additive

    // The properties by name; none when there is no such property.
    Color* FindColor(std::string_view name);
    float* FindFloat(std::string_view name);
    Texture* FindTexture(std::string_view name);
    Vec2* FindTextureOffset(std::string_view name) { return FindTexture(name) ? &textureOffset : nullptr; }
    /// False when there is no such property.
    bool SetVector(std::string_view name, Vec4 value);
    std::optional<Vec4> GetVector(std::string_view name) const;
};

/// Values that one renderer shows in place of those of its materials, which stay shared: one texture or colour a body,
/// at no cost to the others. A name that a material lacks is passed over.
class MaterialOverrides {
public:
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetTexture(std::string_view name, const Texture& value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    /// The materials show as they are again.
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void ApplyTo(Material& material) const;

private:
    using Value = std::variant<Color, float, Texture, Vec4>;
    struct Entry {
        std::string name;
        Value value;
    };

    void Set(std::string_view name, Value value);

    std::vector<Entry> entries;  // in the order first set
};
