#pragma once

#include <array>
#include <optional>

#include "engine/render/gl_objects.h"

/// The programs that draw the world, each compiled on first use from one source and a set of features.
///
/// A software renderer pays for every instruction on every pixel, taken or not, and most of all for reading a uniform.
/// So the fragment stage has none: the vertex stage works out all the light, the fog included, and leaves it only to
/// find the facet's direction and its shadow. A triangle should therefore be small beside the fog and the point lights.
class WorldShaders {
public:
    enum Feature : unsigned {
        Skinned = 1 << 0,
        Textured = 1 << 1,
        Shadowed = 1 << 2,
        Graded = 1 << 3,
        Rich = 1 << 4,  // glints and fading, as one, to keep the programs few
        Unlit = 1 << 5,
        DepthOnly = 1 << 6,
        Printed = 1 << 7,  // lit only
        ExponentialFog = 1 << 8,
        Sky = 1 << 9,
    };
    static constexpr std::size_t combinations = Sky << 1;
    static constexpr int maxPointLights = 4;
    static constexpr int textureUnit = 0;
    static constexpr int shadowUnit = 1;
    static constexpr int printUnit = 2;

    const GlProgram& Get(unsigned features);

private:
    std::array<std::optional<GlProgram>, combinations> programs;
};
