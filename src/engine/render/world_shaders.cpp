#include "engine/render/world_shaders.h"

#include <fmt/core.h>

#include "engine/render/mesh.h"

namespace {

constexpr std::string_view meshVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 bones;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;
uniform vec4 eye;
uniform vec2 textureOffset;
uniform float onTop;

#if SKINNED
uniform vec4 boneRows[MAX_BONES * 3];

vec3 MovedBy(float bone) {
    int row = int(bone) * 3;
    return vec3(dot(boneRows[row], position), dot(boneRows[row + 1], position), dot(boneRows[row + 2], position));
}
#endif

#if !DEPTH_ONLY
out vec3 fromEye;
out vec4 albedo;
#endif
#if TEXTURED
out vec2 texturePoint;
#endif

void main() {
#if SKINNED
    vec4 world = vec4(mix(MovedBy(bones.x), MovedBy(bones.y), bones.z / 255.0), 1);
#else
    vec4 world = vec4(dot(row0, position), dot(row1, position), dot(row2, position), 1);
#endif
    gl_Position = viewProjection * world;
#if UNLIT
    gl_Position.z = mix(gl_Position.z, -0.999 * gl_Position.w, onTop);
#endif
#if !DEPTH_ONLY
    fromEye = world.xyz - eye.xyz;
    albedo = color * tint;
#endif
#if TEXTURED
    texturePoint = vec2(0, 1) + (uv + textureOffset) * vec2(1, -1);
#endif
}
)";

constexpr std::string_view skyVertexSource = R"(
uniform vec4 cornerRays[3];
out vec3 fromEye;

void main() {
    fromEye = cornerRays[gl_VertexID].xyz;
    gl_Position = vec4(gl_VertexID == 2 ? 3 : -1, gl_VertexID == 1 ? 3 : -1, 1, 1);
}
)";

// The grade and the vignette need no neighbouring pixels, so each shader applies them as its last step and the picture
// is spared a pass of their own.
constexpr std::string_view commonSource = R"(
in vec3 fromEye;
out vec4 result;

uniform vec4 fogColor;
uniform vec2 fogRamp;  // a ramp is a slope and an offset, over the distance from the eye
uniform vec4 sunDirection;
uniform vec4 sunColor;
uniform vec2 pixelSize;
uniform float grading;

float Ramp(vec2 ramp, float range) {
    return clamp(range * ramp.x + ramp.y, 0.0, 1.0);
}

vec3 Graded(vec3 color) {
    const float saturation = 0.1, contrast = 0.14, vignette = 0.75;
    color = min(color, 1.0);
    color += (color - dot(color, vec3(0.3, 0.55, 0.15))) * (saturation * grading);
    color += (color * color * (3.0 - 2.0 * color) - color) * (contrast * grading);
    vec2 offCenter = gl_FragCoord.xy * pixelSize - 0.5;
    float rim = dot(offCenter, offCenter);
    return color * (1.0 - rim * rim * vignette * grading * vec3(1.0, 1.05, 0.85));
}
)";

constexpr std::string_view skySource = R"(
uniform vec4 skyColor;

void main() {
    vec3 direction = normalize(fromEye);
    float low = 1.0 - clamp(direction.y * 1.5, 0.0, 1.0);
    float high = 1.0 - low * low * low;
    float glow = max(dot(direction, -sunDirection.xyz), 0.0);
    glow *= glow;
    glow *= glow;
    result = vec4(Graded(mix(fogColor.rgb, skyColor.rgb + sunColor.rgb * (0.6 * glow * glow), high)), 1);
}
)";

constexpr std::string_view surfaceSource = R"(
in vec4 albedo;

#if TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

vec4 Surface() {
    vec4 surface = albedo;
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    surface *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#endif
    return surface;
}
)";

constexpr std::string_view unlitSource = R"(
uniform float coverage;  // 0 adds light, 1 covers

void main() {
    vec4 surface = Surface();
    vec3 color = mix(surface.rgb, fogColor.rgb * coverage, Ramp(fogRamp, length(fromEye)));
    result = vec4(Graded(color), coverage) * surface.a;
}
)";

constexpr std::string_view litSource = R"(
uniform vec4 ambientMean;
uniform vec4 ambientSlope;

#if SHADOWED
uniform sampler2DShadow shadowMap;
uniform mat4 eyeToShadow;
uniform vec2 shadowRamp;
uniform float shadowStrength;
uniform float shadowOffset;  // keeps a facet from shading itself

float Sunshine(vec3 normal, float range) {
    vec3 point = (eyeToShadow * vec4(fromEye + normal * shadowOffset, 1)).xyz;
    float lit = texture(shadowMap, point);
    return 1.0 - (1.0 - lit) * shadowStrength * Ramp(shadowRamp, range);
}
#else
float Sunshine(vec3 normal, float range) {
    return 1.0;
}
#endif

#if RICH
uniform vec4 emission;
uniform float smoothness;
uniform int lightCount;
uniform vec4 lightPlaces[MAX_POINT_LIGHTS];  // from the eye, and one over the squared range
uniform vec4 lightColors[MAX_POINT_LIGHTS];

vec3 PointLight(vec3 normal) {
    vec3 sum = vec3(0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - fromEye;
        float squared = dot(toLight, toLight) + 0.01;
        float falloff = max(1.0 - squared * lightPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.6 + 0.4, 0.0);
        sum += lightColors[i].rgb * (falloff * falloff * facing);
    }
    return sum;
}

float Glint(vec3 normal, vec3 toEye) {
    float aligned = max(dot(normal, normalize(toEye - sunDirection.xyz)), 0.0);
    float sharpness = 8.0 + 56.0 * smoothness;
    return smoothness * 1.5 * aligned / (sharpness - (sharpness - 1.0) * aligned);
}
#endif

void main() {
    vec4 surface = Surface();
    float range = length(fromEye);
    vec3 across = cross(dFdy(fromEye), dFdx(fromEye));
    vec3 normal = across * inversesqrt(dot(across, across) + 1e-30);

    // The sun reaches most of its strength early, which keeps the ground bright under a low sun.
    float facing = max(dot(normal, -sunDirection.xyz), 0.0);
    float sun = facing * (1.5 - 0.5 * facing) * Sunshine(normal, range);
    vec3 light = ambientMean.rgb + ambientSlope.rgb * normal.y + sunColor.rgb * sun;
#if RICH
    vec3 color = surface.rgb * (light + PointLight(normal)) + emission.rgb;
    color += sunColor.rgb * (sun * Glint(normal, -fromEye / range));
#else
    vec3 color = surface.rgb * light;
#endif
    result = vec4(Graded(mix(color, fogColor.rgb, Ramp(fogRamp, range))), 1);
#if RICH
    result *= surface.a;
#endif
}
)";

std::string Prelude(unsigned features) {
    std::string prelude = fmt::format("#define MAX_BONES {}\n#define MAX_POINT_LIGHTS {}\n", MeshData::maxBones,
                                      WorldShaders::maxPointLights);
    for (const char* name : {"SKINNED", "TEXTURED", "SHADOWED", "RICH", "UNLIT", "DEPTH_ONLY"}) {
        prelude += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    return prelude;
}

std::string FragmentSource(unsigned features) {
    if (features & WorldShaders::DepthOnly) return "void main() {}";
    if (features & WorldShaders::Sky) return fmt::format("{}{}", commonSource, skySource);
    return fmt::format("{}{}{}", commonSource, surfaceSource, features & WorldShaders::Unlit ? unlitSource : litSource);
}

}  // namespace

const GlProgram& WorldShaders::Get(unsigned features) {
    std::optional<GlProgram>& program = programs.at(features);
    if (!program) {
        program.emplace(features & Sky ? skyVertexSource : meshVertexSource, FragmentSource(features),
                        Prelude(features));
    }
    return *program;
}
