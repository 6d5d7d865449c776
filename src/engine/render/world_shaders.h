#pragma once

#include <array>
#include <optional>

#include "engine/render/gl_objects.h"

/// The programs that draw the world, each compiled on first use from one source and a set of features.
///
/// A software renderer pays for every instruction on every pixel, taken or not, and compiles each combination anew. So
/// there is one lean program for plain solid things, and `Rich` stands for all the extras at once.
class WorldShaders {
public:
    enum Feature : unsigned {
        Skinned = 1 << 0,
        Textured = 1 << 1,
        Shadowed = 1 << 2,
        Rich = 1 << 3,  // point lights, glints, emission and fading
        Unlit = 1 << 4,
        DepthOnly = 1 << 5,
        Sky = 1 << 6,
    };
    static constexpr int maxPointLights = 4;
    static constexpr int textureUnit = 0;
    static constexpr int shadowUnit = 1;

    const GlProgram& Get(unsigned features);

private:
    std::array<std::optional<GlProgram>, Sky + 1> programs;
};
