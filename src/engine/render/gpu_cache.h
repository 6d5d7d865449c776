#pragma once

#include <unordered_map>

#include "engine/render/gl_objects.h"
#include "engine/render/mesh.h"

/// Where the shaders find a mesh's vertices and its instances.
namespace attributes {
inline constexpr int position = 0;
inline constexpr int color = 1;
inline constexpr int uv = 2;
inline constexpr int bones = 3;
inline constexpr int firstOfInstance = 4;  // three rows of the matrix, then the tint
inline constexpr int instanceCount = 4;
}  // namespace attributes

struct GlMesh {
    explicit GlMesh(const MeshData& data);

    GlVertexArray array;
    GlBuffer vertices{GlBuffer::Target::Vertices, GlBuffer::Usage::Static};
    GlBuffer indices{GlBuffer::Target::Indices, GlBuffer::Usage::Static};
};

/// The GL copies of meshes and textures, made on first use and kept for as long as their originals exist. Meshes
/// that are made afresh while they play (lines) are let go every so often, not only at a change of scene.
class GpuCache {
public:
    /// Only for a mesh that is set.
    const GlMesh& Get(const Mesh& mesh);
    /// White for a texture that is unset.
    const GlTexture& Get(const Texture& texture);
    void DropOrphans();

private:
    template <class Copy>
    struct Entry {
        template <class... Sources>
        Entry(std::weak_ptr<const void> original, const Sources&... sources)
            : original(std::move(original)), copy(sources...) {}

        std::weak_ptr<const void> original;  // also keeps its address from being used again
        Copy copy;
    };

    static constexpr int meshesBetweenSweeps = 64;

    std::unordered_map<const void*, Entry<GlMesh>> meshes;
    int meshesSinceSweep = 0;
    std::unordered_map<const void*, Entry<GlTexture>> textures;
    GlTexture white{Bitmap(1, 1, Pixel::From(colors::white))};
};
