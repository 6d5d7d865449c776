/*
 * Draws each live particle of the systems at and below the node into the interface's 2D batch, one
 * mesh copy per particle. A visit of the node tree finds the systems, each particle gets a pose
 * from its look, and the look's mesh is then posed, tinted and sent on triangle by triangle.
 */
#include "engine/particles/ui_particles.h"

#include "engine/render/batch_2d.h"

namespace {

Mat4 PoseOf(const Particle& particle, const ParticleLook& look) {
    const float size = look.SizeOf(particle);
    if (look.facing == ParticleFacing::Stretched) {
        // The mesh's Y axis is the one that lengthens: size 0.2, speed 3 and stretch 0.1 give 0.2
        // + 3 * 0.1 = 0.5.
        const Vec3 scale{size, size + Length(particle.velocity) * look.stretch, size};
        return ComposeMatrix(particle.position, LookRotation(axis::forward, particle.velocity), scale);
    }
    const Vec3 about = look.facing == ParticleFacing::Tumbling ? particle.spinAxis : axis::forward;
    return ComposeMatrix(particle.position, AngleAxis(particle.angle, about), Vec3{size});
}

}  // namespace

void UIParticles::Draw(Batch2D& batch) const {
    GetNode().Visit([&](const Node& node) {
        const Handle<ParticleSystem> layer = node.Find<ParticleSystem>();
        if (!layer) return;
        for (const Particle& particle : layer->Particles()) DrawParticle(batch, particle, layer->look);
    });
}

void UIParticles::DrawParticle(Batch2D& batch, const Particle& particle, const ParticleLook& look) const {
    const MeshData& shape = look.shape.Data();
    const Mat4 pose = PoseOf(particle, look);
    const Color tint = color * look.ColorOf(particle);
    const auto corner = [&](std::size_t place) {
        // Triangles are built through the index list, so a vertex shared by two of them is
        // transformed twice.
        const std::uint32_t vertex = shape.indices[place];
        return Vertex2D{.position = TransformPoint(pose, shape.positions[vertex]),
                        .color = shape.colors.empty() ? tint : tint * shape.colors[vertex]};
    };
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        batch.AddTriangles({}, std::array{corner(i), corner(i + 1), corner(i + 2)}, look.shading == Shading::Additive);
    }
}
