#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Tulvarin::TankMode {

/// Sits on a streamed road tile or strip and makes its textures run on seamlessly from tile to tile and across the
/// road: each layer's tiling and offset ("_BaseMap_ST") come from the surface's size and place on the road. Tiles with
/// the same look share one material copy from a table of the whole scene, counted by reference, so that the road's
/// streaming makes no material a tile.
class TankGroundSurface final : public Component {
public:
    static constexpr float minimumMetersPerTile = 0.1f;
    static constexpr float wideStripTiles = 1.5f;  // a strip wider than this many repeats repeats across
    static constexpr float phaseSteps = 4096;      // offsets are kept to this fraction of a repeat

    /// One renderer of the surface.
    struct Layer {
        Handle<MeshRenderer> renderer;  // may be empty
        bool repeatAcross = false;      // always repeat across by the width
        Vec2 metersPerTile{8, 8};       // one repeat of the texture, across and along the road
        Vec2 textureOffset;             // in repeats
    };

    /// A source material with one texture transform: tiling across and along, then offset across and along.
    struct MaterialKey {
        std::shared_ptr<const Material> source;
        std::array<float, 4> tiling{};

        bool operator==(const MaterialKey& other) const { return source == other.source && tiling == other.tiling; }
    };

    struct MaterialKeyHash {
        std::size_t operator()(const MaterialKey& key) const;
    };

    /// A copy of a source material with its texture transform, shared by the layers that show it.
    struct SharedSurface {
        MaterialKey key;
        std::shared_ptr<Material> material;
        int references = 0;
    };

    std::vector<Layer> layers;
    bool chooseSingleLayer = false;        // show only the layer that the variation picks
    bool tileWideStrips = false;           // repeat across a strip wider than `wideStripTiles` repeats
    bool worldAlignedAcross = true;        // a repeat across starts at the strip's left edge, from the road's origin
    bool fixedTextureCoordinates = false;  // `textureTiling` and each layer's `textureOffset` as they stand
    Vec2 textureTiling{1, 1};
    bool mirrorLayerPositionsBySide = false;  // layers' sideways places turn over on the right-hand edge
    /// The looks to choose from; when empty each layer keeps its own material.
    std::vector<std::shared_ptr<Material>> variants;

    /// `width` and `length` are metres across and along the road, `lateral` the centre's metres across from the
    /// road's origin, `distance` its metres down the road, `side` -1 on the left edge, +1 on the right and 0 between.
    void Configure(float width, float length, float lateral, float distance, int variation, int side);
    /// The choices there are, from 0: layers with `chooseSingleLayer`, else variants, and at least 1.
    int VariationCount() const;

    /// Materials in the scene's table.
    static int CachedMaterialCount();
    /// Gives back one layer's hold on a shared material; the last one destroys it.
    static void Release(SharedSurface* surface);
    /// An offset kept to 1/4096 of a repeat and wrapped into [0, 1), so that tiles whole repeats apart share.
    static float Phase(float value);

protected:
    void OnWake() override { Record(); }
    void OnDestroy() override;

private:
    /// Each layer's material and place as the template has them.
    void Record();
    void ConfigureLayer(std::size_t index, float width, float length, float lateral, float distance, int variation,
                        int side);
    void Assign(std::size_t index, const MaterialKey& key);

    bool recorded = false;
    std::vector<std::shared_ptr<Material>> originalMaterials;
    std::vector<Vec3> originalPositions;
    std::vector<SharedSurface*> assigned;
};

}  // namespace Tulvarin::TankMode
