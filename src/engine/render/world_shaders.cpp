/*
 * Builds the world's GL programs from shared GLSL text. A set of feature bits becomes a list of
 * macros, 0 or 1, that switch parts of the sources on and off, and Get compiles each combination
 * when it is first asked for and keeps it. For surfaces, the vertex stage works out fog, lamps and
 * ambient light, and the fragment stage adds sun, shadow, texture and print before it grades the
 * colour. Sky programs swap in sources of their own, and depth-only ones write no colour.
 */
#include "engine/render/world_shaders.h"

#include <fmt/core.h>

#include "engine/render/mesh.h"

namespace {

// What the vertex stage hands to the fragment stage; `PASSED` is `out` for the one and `in` for the other.
constexpr std::string_view passedSource = R"(
#if !DEPTH_ONLY
PASSED vec4 shade;        // the colour out of the sun, fog included, and the opacity
PASSED vec4 screenPoint;  // x and y of the clip position; y and z of the world's up in the sun's frame
#endif
#if LIT
PASSED vec4 place;        // from the eye, in the sun's frame, whose +z is the way it shines; and the smoothness
PASSED vec3 sunShare;     // what the full sun adds to `shade`
PASSED vec3 skyShare;     // what facing up adds, and facing down takes away
#endif
#if SHADOWED
PASSED vec4 shadowPoint;  // in the shadow map, and the shadow's strength
#endif
#if TEXTURED || PRINTED
PASSED vec3 haze;         // the part of `shade` that the texture and the print must not tint
#endif
#if TEXTURED
PASSED vec2 texturePoint;
#endif
#if PRINTED
PASSED vec2 printPoint;
PASSED vec3 paint;        // the colour under the print; `shade` and the shares are then those of white
#endif
)";

// Lamp light is split, 0.7 into shade and 0.3 into skyShare, so a lit surface gets all of it when
// it faces up and 0.4 when it faces down, wherever the lamp stands. At half its range a lamp gives
// (1 - 0.25) squared, or 0.56. With a coverage of 0 no fog colour is added, so additive surfaces
// fade to nothing in fog. onTop pulls the depth almost to the near plane without moving the point
// on the screen. bones.z is the weight of the second bone, out of 255.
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
uniform vec4 fogColor;
uniform vec2 fogRamp;  // a ramp is a slope and an offset, over the distance from the eye
uniform float fogDensity;  // of exponential fog, per metre
uniform vec4 textureScaleOffset;

float Ramp(vec2 ramp, float range) {
    return clamp(range * ramp.x + ramp.y, 0.0, 1.0);
}

#if SKINNED
uniform vec4 boneRows[MAX_BONES * 3];

vec3 MovedBy(float bone) {
    int row = int(bone) * 3;
    return vec3(dot(boneRows[row], position), dot(boneRows[row + 1], position), dot(boneRows[row + 2], position));
}

vec4 InWorld() {
    return vec4(mix(MovedBy(bones.x), MovedBy(bones.y), bones.z / 255.0), 1);
}
#else
vec4 InWorld() {
    return vec4(dot(row0, position), dot(row1, position), dot(row2, position), 1);
}
#endif

#if LIT
uniform mat4 toSunFrame;
uniform vec4 sunColor;
uniform vec4 ambientMean;
uniform vec4 ambientSlope;
uniform vec4 emission;
uniform float smoothness;
uniform mat4 toShadowMap;
uniform vec2 shadowRamp;
uniform float shadowStrength;
uniform int lightCount;
uniform vec4 lightPlaces[MAX_POINT_LIGHTS];  // from the eye, and one over the squared range
uniform vec4 lightColors[MAX_POINT_LIGHTS];

vec3 PointLight(vec3 fromEye) {
    vec3 sum = vec3(0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - fromEye;
        float falloff = max(1.0 - dot(toLight, toLight) * lightPlaces[i].w, 0.0);
        sum += lightColors[i].rgb * (falloff * falloff);
    }
    return sum;
}
#else
uniform float coverage;  // 0 adds light, 1 covers
uniform float onTop;
#endif

void main() {
    vec4 world = InWorld();
    gl_Position = viewProjection * world;
#if !DEPTH_ONLY
    vec3 fromEye = world.xyz - eye.xyz;
    float range = length(fromEye);
#if EXPONENTIAL_FOG
    float fog = 1.0 - exp(-fogDensity * range);
#else
    float fog = Ramp(fogRamp, range);
#endif
    vec4 surface = color * tint;
#if PRINTED
    paint = surface.rgb;
    vec3 seen = vec3(1.0 - fog);
#else
    vec3 seen = surface.rgb * (1.0 - fog);
#endif
#endif
#if LIT
    vec3 lamps = PointLight(fromEye);
    vec3 air = mix(emission.rgb, fogColor.rgb, fog);
    shade = vec4(seen * (ambientMean.rgb + 0.7 * lamps) + air, surface.a);
    skyShare = seen * (ambientSlope.rgb + 0.3 * lamps);
    sunShare = seen * sunColor.rgb;
    place = vec4(mat3(toSunFrame) * fromEye, smoothness * (1.0 - fog));
    screenPoint = vec4(gl_Position.xy, toSunFrame[1].yz);
#elif UNLIT
    vec3 air = fogColor.rgb * (fog * coverage);
    shade = vec4(seen + air, surface.a);
    screenPoint = vec4(gl_Position.xy, coverage, 0);
    gl_Position.z = mix(gl_Position.z, -0.999 * gl_Position.w, onTop);
#endif
#if SHADOWED
    shadowPoint = vec4((toShadowMap * world).xyz, shadowStrength * Ramp(shadowRamp, range));
#endif
#if TEXTURED || PRINTED
    haze = air;
#endif
#if TEXTURED
    texturePoint = vec2(0, 1) + (uv * textureScaleOffset.xy + textureScaleOffset.zw) * vec2(1, -1);
#endif
#if PRINTED
    printPoint = vec2(uv.x, 1.0 - uv.y);
#endif
}
)";

// The grade and the vignette need no neighbouring pixels, so each shader applies them as its last step and the picture
// is spared a pass of their own.
constexpr std::string_view gradeSource = R"(
out vec4 result;

vec3 Graded(vec3 color) {
    color = min(color, 1.0);
#if GRADED
    const float saturation = 0.08, contrast = 0.12, vignette = 0.045;
    color += (color - dot(color, vec3(0.3, 0.55, 0.15))) * saturation;
    color *= 1.0 - contrast + color * (3.0 * contrast - 2.0 * contrast * color);
    vec2 offCenter = screenPoint.xy * gl_FragCoord.w;
    float rim = dot(offCenter, offCenter);
    color *= 1.0 - rim * rim * vignette;
#endif
    return color;
}
)";

// No vertex normals are used: the normal comes from how place changes between neighbouring pixels,
// so each triangle is shaded flat, and 1e-30 keeps a degenerate one from dividing by zero. A
// facing of 0.5 gives 0.5 * 1.25 = 0.625 of the sun. A texel's colour is divided by its alpha
// before it tints, and only what exceeds haze is tinted, so fog over a black texel keeps its
// colour. Unlit surfaces put coverage into alpha, so an additive one writes 0 there.
constexpr std::string_view surfaceSource = R"(
uniform sampler2D picture;
uniform sampler2D print;
uniform sampler2DShadow shadowMap;

#if LIT
float Glint(vec3 normal) {
    float aligned = max(-dot(normal, normalize(normalize(place.xyz) + vec3(0, 0, 1))), 0.0);
    float sharpness = 8.0 + 56.0 * place.w;
    return place.w * aligned / (sharpness - (sharpness - 1.0) * aligned);
}

vec3 Lighting() {
    vec3 across = cross(dFdy(place.xyz), dFdx(place.xyz));
    vec3 normal = across * inversesqrt(dot(across, across) + 1e-30);

    // The sun reaches most of its strength early, which keeps the ground bright under a low sun.
    float facing = max(-normal.z, 0.0);
    float sun = facing * (1.5 - 0.5 * facing);
#if SHADOWED
    sun *= 1.0 - (1.0 - texture(shadowMap, shadowPoint.xyz)) * shadowPoint.w;
#endif
    vec3 color = shade.rgb + skyShare * dot(normal.yz, screenPoint.zw) + sunShare * sun;
#if RICH
    color += sun * Glint(normal);
#endif
    return color;
}
#endif

void main() {
#if LIT
    result = vec4(Lighting(), 1);
#else
    result = vec4(shade.rgb, screenPoint.z);
#endif
    float opacity = shade.a;
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    vec3 under = texel.rgb / max(texel.a, 0.001);  // the print lies over the texture, which tints what is under it
    opacity *= texel.a;
#else
    vec3 under = vec3(1);
#endif
#if PRINTED
    vec4 printed = texture(print, printPoint);
    result.rgb = haze + (result.rgb - haze) * (printed.rgb + paint * under * (1.0 - printed.a));
#elif TEXTURED
    result.rgb = mix(haze, result.rgb, under);
#endif
    result.rgb = Graded(result.rgb);
#if RICH || UNLIT
    result *= opacity;
#endif
}
)";

// A depth equal to w lies on the far plane, so under GL_LEQUAL the sky shows only where nothing
// nearer was drawn. shade and the shares carry plain colours here instead of lighting, the same at
// all three corners; place carries the ray through the pixel.
constexpr std::string_view skyVertexSource = R"(
uniform vec4 cornerRays[3];
uniform mat4 toSunFrame;
uniform vec4 fogColor;
uniform vec4 skyColor;
uniform vec4 sunColor;

void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3 : -1, gl_VertexID == 1 ? 3 : -1, 1, 1);
    screenPoint = vec4(gl_Position.xy, toSunFrame[1].yz);
    place = toSunFrame * cornerRays[gl_VertexID];
    shade = fogColor;
    skyShare = skyColor.rgb;
    sunShare = sunColor.rgb;
}
)";

// The height of the ray, times 1.5, drives the blend: at the horizon the sky is all fog colour, at
// a height of 1/3 it is 0.5 cubed, or 0.125, fog, and from 2/3 up none. The height is taken from y
// and z alone, which asks for a sun frame whose x axis is level. The glow is the eighth power of
// the alignment with the sun, so at 0.9 it adds 0.6 * 0.43 = 0.26 of the sun's colour.
constexpr std::string_view skySource = R"(
void main() {
    vec3 direction = normalize(place.xyz);
    float low = 1.0 - clamp(dot(direction.yz, screenPoint.zw) * 1.5, 0.0, 1.0);
    float glow = max(-direction.z, 0.0);
    glow *= glow;
    glow *= glow;
    result = vec4(Graded(mix(skyShare + sunShare * (0.6 * glow * glow), shade.rgb, low * low * low)), 1);
}
)";

std::string Prelude(unsigned features) {
    std::string prelude = fmt::format("#define MAX_BONES {}\n#define MAX_POINT_LIGHTS {}\n", MeshData::maxBones,
                                      WorldShaders::maxPointLights);
    // The order here is the order of the bits, from the lowest: 5 defines SKINNED and SHADOWED as
    // 1 and the rest as 0. A name is defined even when its feature is off, because GLSL ES rejects
    // an undefined name in #if. Sky has no name, as it chooses whole sources instead.
    for (const char* name :
         {"SKINNED", "TEXTURED", "SHADOWED", "GRADED", "RICH", "UNLIT", "DEPTH_ONLY", "PRINTED", "EXPONENTIAL_FOG"}) {
        prelude += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    // The sky counts as LIT, which gives it place and the two shares to pass on.
    return prelude + "#define LIT (!UNLIT && !DEPTH_ONLY)\n";
}

std::string VertexSource(unsigned features) {
    // passedSource begins with a line break, which ends the #define line.
    return fmt::format("#define PASSED out{}{}", passedSource,
                       features & WorldShaders::Sky ? skyVertexSource : meshVertexSource);
}

std::string FragmentSource(unsigned features) {
    // The shadow map keeps depth alone, so there is no colour to work out.
    if (features & WorldShaders::DepthOnly) return "void main() {}";
    // gradeSource goes before the main functions, since both use its result and Graded.
    return fmt::format("#define PASSED in{}{}{}", passedSource, gradeSource,
                       features & WorldShaders::Sky ? skySource : surfaceSource);
}

}  // namespace

const GlProgram& WorldShaders::Get(unsigned features) {
    std::optional<GlProgram>& program = programs.at(features);
    // If building the program throws, the slot stays empty and the next call tries again.
    if (!program) program.emplace(VertexSource(features), FragmentSource(features), Prelude(features));
    return *program;
}
