/*
 * Collects triangles in memory and sends them to GL in runs that share a texture and a clip.
 * `AddRect` and `AddTriangles` go through `Select`, which settles the texture and may draw what is
 * pending, and then through `Append`, which applies space, tint and alpha on the processor.
 * `Flush` draws with the present texture and clip, so pending vertices must go out before either
 * changes. `Begin` or `BeginInWorld` has to come first and `End` last; `worldView` tells the two
 * modes apart.
 */
#include "engine/render/batch_2d.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/graphics.h"
#include "engine/render/render_view.h"
#include "engine/scene/world.h"

namespace {

// Built twice, with `IN_WORLD` as 0 or 1. Fog is the stronger of the ramp and the exponential. It
// dims the tint and adds its own colour in proportion to alpha, so additive vertices, whose alpha
// is 0, fade out without turning into fog.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 pictureUv;
out vec4 tint;
#if IN_WORLD
uniform vec4 eye;
uniform vec4 fogColor;
uniform vec4 fogShape;  // the slope and offset of a linear ramp over the distance from the eye, and a density
out vec3 haze;
#endif

void main() {
    pictureUv = uv;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
#if IN_WORLD
    float range = distance(position, eye.xyz);
    float fog = max(clamp(range * fogShape.x + fogShape.y, 0.0, 1.0), 1.0 - exp(-fogShape.z * range));
    tint.rgb *= 1.0 - fog;
    haze = fogColor.rgb * (fog * color.a);
#endif
})";

// The haze is scaled by the texel's alpha to stay premultiplied; otherwise clear parts of a
// picture would show as fog.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
#if IN_WORLD
in vec3 haze;
#endif
out vec4 result;

void main() {
    vec4 texel = texture(picture, pictureUv);
    result = texel * tint;
#if IN_WORLD
    result.rgb += haze * texel.a;
#endif
})";

// Pixels to a unit of a space in the world, at most and at least, and the nearest that such a space is taken to be.
constexpr float fewestWorldPixels = 1.0f / 64;
constexpr float mostWorldPixels = 4;
constexpr float nearestWorldSpace = 0.05f;  // metres

/// With colours multiplied by their alpha, an alpha of 0 adds light, so one blend function serves both kinds.
Pixel Premultiplied(Color color, bool additive) {
    // White at alpha 0.5 becomes (0.5, 0.5, 0.5) with alpha 0.5, or with alpha 0 if additive.
    const float alpha = Clamp01(color.a);
    return Pixel::From(color.Shaded(alpha).WithAlpha(additive ? 0 : alpha));
}

}  // namespace

Batch2D::Batch2D()
    : program(vertexShader, fragmentShader, "#define IN_WORLD 0\n"), white(Bitmap(1, 1, Pixel::From(colors::white))) {
    using enum GlVertexArray::Type;
    // An attribute remembers the buffer bound at the time it is set, so both binds must come
    // before the attributes.
    array.Bind();
    buffer.Bind();
    GlVertexArray::SetAttribute(0, 3, Float, sizeof(Vertex), offsetof(Vertex, position));
    GlVertexArray::SetAttribute(1, 2, Float, sizeof(Vertex), offsetof(Vertex, uv));
    GlVertexArray::SetAttribute(2, 4, NormalizedByte, sizeof(Vertex), offsetof(Vertex, color));
}

void Batch2D::Begin(Graphics& target) {
    Begin(target, target.viewport, ScreenSize());
}

void Batch2D::Begin(Graphics& target, const PixelRect& pixels, Vec2 units) {
    worldView.reset();
    area = pixels;
    areaUnits = units;
    glViewport(area.x, area.y, area.width, area.height);
    // Units to clip space, with no depth.
    Start(target, program, ComposeMatrix(Vec3{-1, -1, 0}, {}, Vec3{2.0f / units, 0}));
    glEnable(GL_SCISSOR_TEST);
}

void Batch2D::BeginInWorld(Graphics& target, const RenderView& view, int pixelHeight) {
    // Half the view's height at one metre is `halfExtent.y`, so 1000 pixels over a half extent of
    // 0.5 make 1000 pixels to a metre there.
    worldView.emplace(view.eye, static_cast<float>(pixelHeight) / (2 * view.halfExtent.y));
    area = target.viewport;
    areaUnits = ScreenSize();
    if (!worldProgram) worldProgram.emplace(vertexShader, fragmentShader, "#define IN_WORLD 1\n");
    Start(target, *worldProgram, view.viewProjection);
    worldProgram->Set("eye", Vec4(view.eye, 1));
    worldProgram->Set("fogColor", Vec4(view.fog.color.r, view.fog.color.g, view.fog.color.b, view.fog.color.a));
    worldProgram->Set("fogShape", Vec4(view.fog.ramp, view.fog.density, 0));
}

// Space, tint and clip from an earlier round do not carry over. `areaUnits` must be set before
// this, since the clip starts as the whole area.
void Batch2D::Start(Graphics& target, const GlProgram& used, const Mat4& toClip) {
    graphics = &target;
    space = {};
    tint = colors::white;
    clip = {{}, areaUnits};
    used.Use();
    used.Set("toClip", toClip);
    array.Bind();
}

void Batch2D::End() {
    // Must run while the scissor test is still on, or the last pictures would ignore their clip.
    Flush();
    largeTexture = {};
    glDisable(GL_SCISSOR_TEST);
}

void Batch2D::SetClip(const Rect& area) {
    if (worldView) return;
    // `max` is clamped to no less than `min`, so a clip wholly outside becomes empty and not
    // negative: from 12 to 15 in an area 10 wide, both ends become 10.
    const Vec2 min = glm::clamp(area.min, Vec2{0}, areaUnits);
    const Rect onScreen{min, glm::clamp(area.max, min, areaUnits)};
    if (onScreen == clip) return;
    // What is pending was added under the old clip.
    Flush();
    clip = onScreen;
}

float Batch2D::PixelsPerUnit() const {
    // The longer of the x and y axes decides, so a picture stretched one way is still sharp along
    // that way.
    const float scale = std::max(Length(Vec3(space[0])), Length(Vec3(space[1])));
    if (worldView) {
        // In whole octaves, so that a sign that comes nearer is drawn afresh only now and then.
        const auto& [eye, pixelsPerMetre] = *worldView;
        // The floor on the distance keeps the division finite when the eye is at the space's
        // origin.
        const float pixels = pixelsPerMetre * scale / std::max(Distance(eye, Vec3(space[3])), nearestWorldSpace);
        // 3 pixels have a logarithm of 1.58, which rounds to 2 and gives 4; 0.7 gives 0.5.
        return std::exp2(std::round(std::log2(std::clamp(pixels, fewestWorldPixels, mostWorldPixels))));
    }
    return graphics->PixelsPerUnit() * (scale < 0.6f ? 0.5f : scale > 1.6f ? 2.0f : 1.0f);
}

void Batch2D::AddRect(const Texture& texture, const Rect& area, Color color, const Rect& part) {
    const TextureAtlas::Copy picture = Select(texture);
    // Blending a clear margin costs as much as blending the picture.
    const Rect shown = part == wholePicture ? picture.inked : wholePicture;
    // `x` and `y` are shares of the full rectangle and drive position and uv alike, so trimming to
    // the inked part cuts the margin without moving or stretching the picture. `part` counts from
    // the bottom and uv from the top, hence the flip.
    const auto at = [&](float x, float y) {
        const Vec2 uv = glm::mix(part.min, part.max, Vec2{x, y});
        return Vertex2D{glm::mix(area.min, area.max, Vec2{x, y}), {uv.x, 1 - uv.y}, color};
    };
    const Vertex2D bottomLeft = at(shown.min.x, shown.min.y);
    const Vertex2D bottomRight = at(shown.max.x, shown.min.y);
    const Vertex2D topLeft = at(shown.min.x, shown.max.y);
    const Vertex2D topRight = at(shown.max.x, shown.max.y);
    Append(picture.coordinates, std::array{bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight},
           /*additive=*/false);
}

void Batch2D::AddTriangles(const Texture& texture, std::span<const Vertex2D> corners, bool additive) {
    Append(Select(texture).coordinates, corners, additive);
}

TextureAtlas::Copy Batch2D::Select(const Texture& texture) {
    const Texture& picture = texture ? texture : white;
    const Texture large = TextureAtlas::Suits(picture) ? Texture{} : picture;
    // Unset stands for the atlas, so this catches a step between atlas and large texture as well
    // as one between two large ones. `Flush` binds by `largeTexture`, so it has to run before the
    // change.
    if (large != largeTexture) {
        Flush();
        largeTexture = large;
    }
    if (large) return {};

    if (const auto placed = atlas.Place(picture)) return *placed;
    // There was no room. Pending vertices hold coordinates in the present atlas, so they are drawn
    // before it is emptied and the picture placed anew.
    Flush();
    atlas.Clear();
    return atlas.Place(picture).value_or(TextureAtlas::Copy{});
}

// Space and tint are worked into the vertices here, so changing them between pictures costs no
// draw. A uv of 0.5 in a copy that spans 0.25 to 0.5 of the atlas becomes 0.375.
void Batch2D::Append(const Rect& coordinates, std::span<const Vertex2D> corners, bool additive) {
    for (const Vertex2D& corner : corners) {
        vertices.push_back({TransformPoint(space, {corner.position, 0}),
                            coordinates.min + corner.uv * coordinates.Size(),
                            Premultiplied(corner.color * tint, additive)});
    }
}

void Batch2D::ClipToScreen() const {
    const Vec2 toPixels = Vec2(area.width, area.height) / areaUnits;
    // Both edges are rounded, not the size, so clips that share an edge in units share it in
    // pixels too, with no gap or overlap.
    const glm::ivec2 min = glm::round(clip.min * toPixels);
    const glm::ivec2 max = glm::round(clip.max * toPixels);
    glScissor(area.x + min.x, area.y + min.y, max.x - min.x, max.y - min.y);
}

void Batch2D::Flush() {
    if (vertices.empty()) return;
    if (!worldView) ClipToScreen();

    largeTexture ? graphics->Bind(largeTexture) : atlas.Bind();
    buffer.Upload(vertices);
    const auto count = static_cast<int>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    graphics->stats.CountDraw(count / 3);
    // Keeps the memory for the next run.
    vertices.clear();
}
