/*
 * Keeps one GL copy per mesh or texture, keyed by the address of the shared original. A lookup
 * uploads on a miss, and a sweep erases the entries whose originals have expired.
 */
#include "engine/render/gpu_cache.h"

#include <array>

#include <GLES3/gl3.h>

namespace {

struct Vertex {
    Vec3 position;
    Pixel color;
    Vec2 uv;
    std::array<std::uint8_t, 4> bones{};  // first, second, and the second's share of 255
};

std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position = data.positions[i];
        // Colours, uvs and weights may each be empty, but a list that is filled needs an element
        // for every position.
        vertex.color = Pixel::From(data.colors.empty() ? colors::white : data.colors[i]);
        if (!data.uvs.empty()) vertex.uv = data.uvs[i];
        if (data.weights.empty()) continue;
        const auto [first, second, share] = data.weights[i];
        // A share of 0.25 becomes 63.75, stored as 64.
        vertex.bones = {first, second, static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255))};
    }
    return vertices;
}

}  // namespace

GlMesh::GlMesh(const MeshData& data) {
    using enum GlVertexArray::Type;
    // Bound first so that it records the index buffer. The vertices go up before the attributes
    // are set, since those read from the vertex buffer then bound.
    array.Bind();
    indices.Upload(data.indices);
    vertices.Upload(Interleave(data));
    GlVertexArray::SetAttribute(attributes::position, 3, Float, sizeof(Vertex), offsetof(Vertex, position));
    GlVertexArray::SetAttribute(attributes::color, 4, NormalizedByte, sizeof(Vertex), offsetof(Vertex, color));
    GlVertexArray::SetAttribute(attributes::uv, 2, Float, sizeof(Vertex), offsetof(Vertex, uv));
    GlVertexArray::SetAttribute(attributes::bones, 4, Byte, sizeof(Vertex), offsetof(Vertex, bones));
    // Makes these attributes advance once per instance instead of once per vertex.
    for (int i = 0; i < attributes::instanceCount; ++i) glVertexAttribDivisor(attributes::firstOfInstance + i, 1);
}

const GlMesh& GpuCache::Get(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.shared.get(), mesh.shared, mesh.Data());
    // The 65th new mesh since the last sweep sets off another. Its own entry stays, as the
    // caller's mesh still holds the original, and erasing others leaves the reference to it valid.
    if (isNew && ++meshesSinceSweep > meshesBetweenSweeps) DropOrphans();
    return entry->second.copy;
}

const GlTexture& GpuCache::Get(const Texture& texture) {
    if (!texture) return white;
    return textures.try_emplace(texture.shared.get(), texture.shared, texture.GetBitmap(), texture.Wrap())
        .first->second.copy;
}

void GpuCache::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    meshesSinceSweep = 0;
    std::erase_if(textures, isOrphan);
}
