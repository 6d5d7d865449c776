/*
 * Draws one frame of the world into a target. Draw builds a Frame that the later steps share,
 * plans the shadows, gathers the batches, and then draws in a fixed order: shadow map, solid
 * batches, sky, blended batches mixed with overlay parts. A batch passes through Use, which picks
 * the program and sets its frame-wide uniforms once, and DrawInstances, which issues the call.
 * Surfaces, sky and overlay parts each set blending, culling and depth writes themselves, so none
 * relies on what the one before left.
 */
#include "engine/render/world_pass.h"

#include <bitset>

#include <GLES3/gl3.h>

#include "engine/render/frame_lighting.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

using enum WorldShaders::Feature;

// Lives for one Draw call. The order of the members matters: exponentialFog is computed from
// lighting, which must be initialised before it.
struct WorldPass::Frame {
    RenderView view;
    FrameLighting lighting;
    RenderTarget::Format format;
    bool graded;
    bool exponentialFog = lighting.IsFogExponential();
    bool shadowed = false;
    std::bitset<WorldShaders::combinations> prepared;  // the programs that have been given this frame's uniforms
    DrawStats stats;
};

namespace {

constexpr float longShadowDistance = 40;  // metres, beyond which the larger map is used
constexpr float shadowFadeShare = 0.15f;
constexpr float shadowlessFog = 0.3f;  // no texels are spent on what lies in thicker fog

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ResetState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // For colours already multiplied by their opacity. A result with alpha 0 leaves all of what is
    // behind it, which is how additive surfaces add.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

unsigned FeaturesOf(const MeshBatch& batch, bool isBlended) {
    const Material& material = batch.material;
    unsigned features = (batch.skin.count > 0 ? Skinned : 0u) | (material.texture ? Textured : 0u);
    if (material.shading != Shading::Lit) return features | Unlit;
    if (material.print) features |= Printed;
    // A blended lit surface needs Rich even when it is not smooth, since the plain lit shader does
    // not multiply its result by the opacity.
    return isBlended || material.smoothness > 0 ? features | Rich : features;
}

/// The first index of a batch's triangles, and the one after the last.
std::pair<std::size_t, std::size_t> IndexRange(const MeshBatch& batch) {
    const MeshData& data = batch.mesh.Data();
    if (batch.slot == DrawList::allSlots) return {0, data.indices.size()};
    // slotStarts leaves out the first slot, which starts at 0. With starts {30, 72} and 90
    // indices, the three slots are 0 to 30, 30 to 72 and 72 to 90.
    return {batch.slot == 0 ? 0 : data.slotStarts[batch.slot - 1],
            batch.slot + 1 == batch.mesh.SlotCount() ? data.indices.size() : data.slotStarts[batch.slot]};
}

/// Covers no pixel.
MeshBatch BlankBatch() {
    // All three corners are the same vertex, so the triangle has no area, yet the draw call is a
    // real one.
    static const Mesh point({.positions = {Vec3{}}, .indices = {0, 0, 0}});
    return {.mesh = point, .instances = {MeshInstance{}}};
}

}  // namespace

DrawStats WorldPass::Draw(const Camera& camera, const RenderTarget& target, Graphics& graphics) {
    const QualitySettings& quality = Service<QualitySettings>();
    const RenderTarget::Format& format = target.GetFormat();
    const RenderView view(camera, format.width, format.height);
    Frame frame{view, {view, camera.background, quality.pipeline.additionalLights}, format, camera.postProcessing};
    frame.view.lodBias = quality.lodBias;
    frame.view.fog = frame.lighting.Fog();
    // Comes before Gather, because it puts the shadow frustum and the sun's direction into the
    // view that the list is gathered for.
    PlanShadows(camera, frame);
    list.Gather(frame.view);

    ResetState();
    if (frame.shadowed) DrawShadows(frame);
    target.BeginDrawing(frame.lighting.FogColor());
    WarmUp(frame);
    DrawQueue(frame, list.solid, /*isBlended=*/false);
    if (frame.view.SeesAboveHorizon()) DrawSky(frame);  // below it, the sky is the fog's colour
    DrawBlended(frame, graphics);
    glBindVertexArray(0);
    return frame.stats;
}

void WorldPass::PlanShadows(const Camera& camera, Frame& frame) {
    const QualitySettings& quality = Service<QualitySettings>();
    const float distance = quality.pipeline.shadowDistance;
    frame.shadowed = quality.shadows && camera.renderShadows && distance > 0 && frame.lighting.ShadowStrength() > 0;
    if (!frame.shadowed) return;

    const int size = distance > longShadowDistance ? 2048 : 1024;
    if (!shadowMap || shadowMap->Size() != size) shadowMap.emplace(size);
    shadowMap->Fit(frame.view, frame.lighting.SunDirection(), distance, frame.lighting.DistanceOfFog(shadowlessFog));
    frame.view.shadowFrustum = Frustum::Of(shadowMap->ViewProjection());
    frame.view.sunDirection = frame.lighting.SunDirection();
}

void WorldPass::DrawShadows(Frame& frame) {
    shadowMap->BeginDrawing();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(2, 16);
    // Looks at the setup of the last frame, since WarmUp renews it only after this pass.
    if (!warmedUpFor || warmedUpFor->samples != frame.format.samples || !warmedUpFor->shadowed) {
        for (const unsigned features : {+DepthOnly, DepthOnly | Skinned})
            DrawInstances(Use(frame, features), BlankBatch());
    }
    for (const MeshBatch& batch : list.casters.Batches()) {
        DrawInstances(Use(frame, DepthOnly | (batch.skin.count > 0 ? Skinned : 0u)), batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    shadowMap->Bind(WorldShaders::shadowUnit);
}

void WorldPass::DrawSky(Frame& frame) {
    // The order matches gl_VertexID in the sky's vertex shader: one triangle, twice the screen's
    // size each way, covers it with no seam. The 0 in w makes each ray a direction that no
    // translation moves.
    const auto ray = [&](float x, float y) { return Vec4(frame.view.RayThrough({x, y}), 0); };
    Use(frame, Sky).Set("cornerRays", std::array{ray(-1, -1), ray(-1, 3), ray(3, -1)});
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    noVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    frame.stats.CountDraw(1);
}

void WorldPass::ListOverlayParts(const Frame& frame) {
    overlayParts.clear();
    for (const Handle<Overlay>& overlay : Service<RenderScene>().Overlays()) {
        if (!overlay) continue;
        partDistances.clear();
        RunGuarded([&] { overlay->ListPartsInWorld(frame.view, partDistances); });
        for (std::size_t i = 0; i < partDistances.size(); ++i) overlayParts.push_back({overlay, i, partDistances[i]});
    }
    std::ranges::stable_sort(overlayParts, std::ranges::greater(), &OverlayPart::distance);
}

void WorldPass::DrawBlended(Frame& frame, Graphics& graphics) {
    ListOverlayParts(frame);
    auto part = overlayParts.begin();
    const auto drawPartsBeyond = [&](float order) {
        // A batch's order is compared with the negated distance, so lower is farther. Before a
        // batch of order -10, a part 12 metres away is drawn (-12 <= -10), while one at 5 metres
        // waits.
        for (; part != overlayParts.end() && -part->distance <= order; ++part) {
            if (!part->overlay) continue;
            glEnable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            RunGuarded([&] { part->overlay->DrawInWorld(graphics, frame.view, frame.format.height, part->index); });
        }
    };
    for (const MeshBatch& batch : list.blended.Batches()) {
        drawPartsBeyond(batch.order);
        DrawSurface(frame, batch, FeaturesOf(batch, /*isBlended=*/true));
    }
    // Draws the parts nearer than the last batch, or all of them if there is no batch.
    drawPartsBeyond(infinity);
}

// Drivers finish compiling a program when it first draws, which would otherwise be at the first shot or explosion.
void WorldPass::WarmUp(Frame& frame) {
    const Setup setup{frame.format.samples, frame.shadowed, frame.exponentialFog};
    // Stores the new setup and compares the old one. The empty optional of the first frame equals
    // no setup, so that frame warms up.
    if (std::exchange(warmedUpFor, setup) == setup) return;
    for (const unsigned features : {0u, +Skinned, +Rich, Rich | Skinned, +Unlit, Unlit | Textured}) {
        DrawSurface(frame, BlankBatch(), features);
    }
    DrawSky(frame);
    // The blank draws must not show in the figures. The shadow pass counts nothing, so nothing
    // real is lost.
    frame.stats = {};
}

void WorldPass::DrawQueue(Frame& frame, BatchQueue& queue, bool isBlended) {
    for (const MeshBatch& batch : queue.Batches()) DrawSurface(frame, batch, FeaturesOf(batch, isBlended));
}

void WorldPass::DrawSurface(Frame& frame, const MeshBatch& batch, unsigned features) {
    const Material& material = batch.material;
    const bool isLit = !(features & Unlit);
    // Rich and Unlit shaders write colour times opacity; the plain lit one writes an alpha of 1
    // and needs no blending.
    SetEnabled(GL_BLEND, features & (Rich | Unlit));
    SetEnabled(GL_CULL_FACE, isLit);
    glDepthMask(isLit);  // also while it fades, so that a body does not show its insides

    const GlProgram& program = Use(frame, isLit && frame.shadowed ? features | Shadowed : features);
    if (isLit) {
        program.Set("shadowStrength", batch.receiveShadows ? frame.lighting.ShadowStrength() : 0);
        program.Set("emission", ToVec4(material.emission));
        program.Set("smoothness", material.smoothness);
    } else {
        program.Set("coverage", material.shading == Shading::Additive ? 0.0f : 1.0f);
        program.Set("onTop", material.alwaysOnTop ? 1.0f : 0.0f);
    }
    // Both are made before either is bound, since a texture is bound as it is made.
    const GlTexture& picture = cache.Get(material.texture);
    const GlTexture& print = cache.Get(material.print);
    if (features & Textured) {
        picture.Bind(WorldShaders::textureUnit);
        program.Set("textureScaleOffset", Vec4(material.textureTiling, material.textureOffset));
    }
    if (features & Printed) print.Bind(WorldShaders::printUnit);
    frame.stats.CountDraw(DrawInstances(program, batch));
}

const GlProgram& WorldPass::Use(Frame& frame, unsigned features) {
    if (frame.graded && !(features & DepthOnly)) features |= Graded;
    if (frame.exponentialFog && !(features & (DepthOnly | Sky))) features |= ExponentialFog;
    const GlProgram& program = shaders.Get(features);
    program.Use();
    // Uniforms stay with their program, so the ones below are set once a frame for each full set
    // of features. The bits added above must be in before this lookup.
    if (frame.prepared[features]) return program;
    frame.prepared[features] = true;

    program.Set("viewProjection", features & DepthOnly ? shadowMap->ViewProjection() : frame.view.viewProjection);
    program.Set("eye", Vec4(frame.view.eye, 1));
    program.Set("picture", WorldShaders::textureUnit);
    program.Set("print", WorldShaders::printUnit);
    frame.lighting.Apply(program);
    if (features & Shadowed) {
        // From clip space to texture space: -1 becomes 0 and 1 stays 1, in depth too.
        const Mat4 toTexture = ComposeMatrix(Vec3{0.5f}, {}, Vec3{0.5f});
        program.Set("toShadowMap", toTexture * shadowMap->ViewProjection());
        // With a reach of 40 metres, shadows are full up to 34 and gone at 40.
        program.Set("shadowRamp", Ramp(shadowMap->Reach(), shadowMap->Reach() * (1 - shadowFadeShare)));
        program.Set("shadowMap", WorldShaders::shadowUnit);
    }
    return program;
}

int WorldPass::DrawInstances(const GlProgram& program, const MeshBatch& batch) {
    if (batch.skin.count > 0) program.Set("boneRows", list.BoneRows(batch.skin));
    // Mirroring turns the winding round; without the switch, culling would drop the front faces.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    cache.Get(batch.mesh).array.Bind();
    instances.Upload(batch.instances);
    // Each mesh's vertex array records its own pointers, so they are aimed at the shared instance
    // buffer for every draw.
    for (int i = 0; i < attributes::instanceCount; ++i) {
        GlVertexArray::SetAttribute(attributes::firstOfInstance + i, 4, GlVertexArray::Type::Float,
                                    sizeof(MeshInstance), i * sizeof(Vec4));
    }
    const auto [first, end] = IndexRange(batch);
    const auto indexCount = static_cast<GLsizei>(end - first);
    const auto instanceCount = static_cast<GLsizei>(batch.instances.size());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL's way to give an offset
    const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instanceCount);
    return indexCount / 3 * instanceCount;
}
