/*
 * Works out each layer's texture transform from the surface's size and place, and gives the layer
 * a material from a table keyed by source material and transform. Configure records the template's
 * state if waking has not done so, then picks, places and textures each layer in turn. A layer
 * swaps materials only when its key changes, and every hold it takes on a table entry is given
 * back on the next swap or on destruction.
 */
#include "modes/tank/scenery/tank_ground_surface.h"

#include <cmath>
#include <functional>
#include <unordered_map>

namespace Tulvarin::TankMode {
namespace {

constexpr std::size_t keyHashFactor = 397;

using SurfaceTable =
    std::unordered_map<TankGroundSurface::MaterialKey, std::unique_ptr<TankGroundSurface::SharedSurface>,
                       TankGroundSurface::MaterialKeyHash>;

/// One for the whole scene: every surface that is alive holds its share of it.
SurfaceTable& Surfaces() {
    static SurfaceTable surfaces;
    return surfaces;
}

TankGroundSurface::SharedSurface& Acquire(const TankGroundSurface::MaterialKey& key) {
    // The table owns entries through unique_ptr, so the raw pointers kept by layers stay valid
    // when it rehashes.
    auto& slot = Surfaces()[key];
    if (!slot) {
        // The transform is written to a copy, which leaves the source material unchanged for its
        // other users.
        auto copy = std::make_shared<Material>(*key.source);
        copy->SetVector("_BaseMap_ST", {key.tiling[0], key.tiling[1], key.tiling[2], key.tiling[3]});
        slot = std::make_unique<TankGroundSurface::SharedSurface>(
            TankGroundSurface::SharedSurface{.key = key, .material = std::move(copy)});
    }
    ++slot->references;
    return *slot;
}

}  // namespace

std::size_t TankGroundSurface::MaterialKeyHash::operator()(const MaterialKey& key) const {
    std::size_t hash = std::hash<const Material*>()(key.source.get()) * keyHashFactor;
    for (const float value : key.tiling) hash = hash * keyHashFactor ^ std::hash<float>()(value);
    return hash;
}

int TankGroundSurface::VariationCount() const {
    const std::size_t count = chooseSingleLayer ? layers.size() : variants.size();
    return std::max(1, static_cast<int>(count));
}

int TankGroundSurface::CachedMaterialCount() {
    return static_cast<int>(Surfaces().size());
}

void TankGroundSurface::Release(SharedSurface* surface) {
    if (!surface || --surface->references > 0) return;
    // Erasing destroys the record, and with it the copy unless a renderer still shows it.
    Surfaces().erase(surface->key);
}

float TankGroundSurface::Phase(float value) {
    // Negative offsets wrap upward: -0.25 becomes 0.75. A fraction close to 1, such as 0.9999,
    // rounds to 4096 steps, and the final fmod turns that 1 into 0, so both ends of a repeat give
    // the same key.
    const float fraction = std::clamp(value - std::floor(value), 0.0f, 1.0f);
    return std::fmod(std::nearbyint(fraction * phaseSteps) / phaseSteps, 1.0f);
}

void TankGroundSurface::Record() {
    // Runs once, before any shared copy is assigned; a later run would take a copy for the
    // template's own material. The arrays are indexed like `layers`, which must not grow
    // afterwards.
    if (recorded) return;
    recorded = true;
    originalMaterials.assign(layers.size(), nullptr);
    originalPositions.assign(layers.size(), Vec3{});
    assigned.assign(layers.size(), nullptr);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Handle<MeshRenderer>& renderer = layers[i].renderer;
        if (!renderer) continue;
        if (!renderer->sharedMaterials.empty()) originalMaterials[i] = renderer->sharedMaterials.front();
        originalPositions[i] = renderer->GetNode().LocalPosition();
    }
}

void TankGroundSurface::Configure(float width, float length, float lateral, float distance, int variation, int side) {
    Record();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].renderer) ConfigureLayer(i, width, length, lateral, distance, variation, side);
    }
}

void TankGroundSurface::ConfigureLayer(std::size_t index, float width, float length, float lateral, float distance,
                                       int variation, int side) {
    const Layer& layer = layers[index];
    MeshRenderer& renderer = *layer.renderer;
    if (mirrorLayerPositionsBySide) {
        // Starts from the recorded place, so configuring a reused tile again does not flip it
        // back.
        Vec3 place = originalPositions[index];
        if (side >= 1) place.x = -place.x;
        renderer.GetNode().SetLocalPosition(place);
    }
    const int choice = std::abs(variation);
    // The variation wraps round: with 3 layers, variation 7 shows layer 1. The same number also
    // picks the variant below.
    const bool shown = !chooseSingleLayer || static_cast<int>(index) == choice % static_cast<int>(layers.size());
    renderer.SetEnabled(shown);
    if (!shown) return;

    const std::shared_ptr<Material>& source =
        variants.empty() ? originalMaterials[index] : variants[choice % variants.size()];
    if (!source) return;

    const float tileAcross = std::max(minimumMetersPerTile, layer.metersPerTile.x);
    const float tileAlong = std::max(minimumMetersPerTile, layer.metersPerTile.y);
    const float nearEdge = distance - length * 0.5f;
    const float leftEdge = lateral - width * 0.5f;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    // At 8 metres a repeat, a strip must be wider than 12 metres to repeat. Otherwise one repeat
    // is stretched across its whole width.
    if (layer.repeatAcross || (tileWideStrips && width > wideStripTiles * tileAcross)) {
        tiling.x = width / tileAcross;
        offset.x = worldAlignedAcross ? leftEdge / tileAcross : 0;
    }
    if (fixedTextureCoordinates) {
        tiling = textureTiling;
        offset = layer.textureOffset;
    } else {
        tiling.y = length / tileAlong;
        offset.x += layer.textureOffset.x;
        // Neighbouring tiles meet at the same phase. With 8 metres a repeat, a 20-metre tile
        // centred at 30 starts at 20 / 8 = 2.5 repeats and spans 2.5 more, ending at 5, which is
        // where the tile centred at 50 starts.
        offset.y = nearEdge / tileAlong + layer.textureOffset.y;
    }
    const MaterialKey key{source, {tiling.x, tiling.y, Phase(offset.x), Phase(offset.y)}};
    if (!assigned[index] || !(assigned[index]->key == key)) Assign(index, key);
}

void TankGroundSurface::Assign(std::size_t index, const MaterialKey& key) {
    SharedSurface& surface = Acquire(key);
    Release(assigned[index]);
    assigned[index] = &surface;
    MeshRenderer& renderer = *layers[index].renderer;
    renderer.overrides.Clear();
    if (renderer.sharedMaterials.empty()) renderer.sharedMaterials.resize(1);
    renderer.sharedMaterials.front() = surface.material;
}

void TankGroundSurface::OnDestroy() {
    // Clearing each pointer after its release keeps a hold from being given back twice.
    for (SharedSurface*& surface : assigned) {
        Release(surface);
        surface = nullptr;
    }
}

}  // namespace Tulvarin::TankMode
