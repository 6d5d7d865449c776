#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "modes/tank/match/tank_parts.h"

class GamePrefab;
class PrefabsSO;

namespace Tulvarin::TankMode {

class TankLaneLayout;

/// The endless road under the tank, the road spawner's scenery: tiles of ground, a strip a lane, a median strip
/// between neighbouring lanes and a wide outer strip on each side, laid ahead of the tank one tile beyond the spawns,
/// with decorations along the medians and in rows beside the road; whatever falls far enough behind goes back to its
/// pool. A lane keeps its look for the match, and neighbours never share one.
///
/// Median line m (0 to lanes) lies left of lane m: 0 is the left outer line and `lanes` the right one. Decoration
/// line i below lanes - 1 is the inner median between lanes i and i + 1; the rest are rows beside the road, the left
/// ones first. Every draw is of the engine's shared generator. It sits beside the road's spawner, which prepares it
/// with the match and has it streamed each frame of play before anything is spawned.
class TankRoadScenery final : public Component, public ITankScenery {
public:
    /// One streamed object, and the road distance it belongs to.
    struct Scenery {
        Handle<Node> instance;
        GamePrefab* pool = nullptr;
        float distance = 0;
    };

    std::vector<std::string> decorationPrefabs;  // pool keys
    float maxXOffset = 0.3f;                     // metres of sideways jitter on the inner medians
    Vec2 minMaxZ{9, 17};                         // metres between decorations on the inner medians
    float outerDecorationRowSpacing = 7;         // metres across one row beside the road
    Vec2 outerDecorationZSpacing{10, 18};        // metres between decorations beside the road
    Vec2 decorationScale{0.7f, 1.2f};
    std::string groundPrefab = "Tank Ground";
    std::string laneStripPrefab = "Tank Lane Strip";
    std::string medianStripPrefab = "Tank Median Strip";
    std::string outerMedianStripPrefab = "Tank Outer Median Strip";
    float medianStripWidth = 3.4f;
    float outerMedianWidth = 34;
    float outerMedianRoadOverlap = 0.4f;  // metres an outer strip reaches over the outer lane strip
    float tileLength = 60;
    float groundWidth = 170;
    float laneStripWidth = 3.4f;
    float sceneryCleanupTilesBehind = 1.5f;  // tiles behind the tank after which scenery goes

    static constexpr float minimumInnerMedianWidth = 0.1f;
    static constexpr float innerMedianOverlap = 0.8f;  // metres an inner median reaches over its two lane strips
    static constexpr float minimumDecorationSpacing = 0.5f;
    static constexpr float minimumDecorationScale = 0.01f;
    static constexpr float outerRowJitter = 0.4f;  // of a row's width, each way

    /// Metres down the road that the tank has come: its motor's `Distance`.
    using RoadDistance = std::function<float()>;

    /// The road's frame and reach, taken at match start: decoration rows, their first distances, variations
    /// unchosen, and the first tile one tile behind the tank. `ExtendScenery` then lays the road.
    void Prepare(PrefabsSO& prefab, TankLaneLayout& lanes, RoadDistance tankDistance, float spawnAhead);
    /// The same, from the spawner's registry and reach and its match's lanes and motor.
    void Prepare(TankLevelSpawner& spawner) override;
    /// Clears what lies behind and lays what is missing ahead. Before any spawning, each frame of play.
    void ExtendScenery() override;
    Vec3 DecorationLinePoint(int line, float distance) const;
    /// Tells a surface where it lies and which look it shows. `choices` holds the looks of its kind of line, chosen
    /// once each; none means the first look.
    void ConfigureSurface(Node& surface, float width, float distance, int line, std::vector<int>* choices,
                          int side) const;
    float OuterWidth() const { return std::max(medianStripWidth, outerMedianWidth); }

    const std::vector<Scenery>& Streamed() const { return scenery; }
    int OuterDecorationRows() const { return outerDecorationRows; }
    float NextTile() const { return nextTile; }
    const std::vector<int>& LaneVariations() const { return laneVariations; }
    const std::vector<int>& MedianVariations() const { return medianVariations; }

private:
    void CleanUp();
    void LayTile(float distance);
    void Place(const std::string& key, Vec3 position, float width, float distance, int line, std::vector<int>* choices,
               int side);
    float InnerMedianWidth(int line) const;
    void Decorate(int line, float limit);
    Vec3 DecorationPoint(int line, float distance) const;
    int ChooseVariation(std::vector<int>& choices, int line, int count) const;

    PrefabsSO* prefab = nullptr;
    Handle<TankLaneLayout> lanes;
    RoadDistance tankDistance;
    float reach = 0;               // metres ahead of the tank, before the extra tile
    std::vector<Scenery> scenery;  // in no order
    float nextTile = 0;
    std::vector<float> nextDecoration;
    std::vector<int> laneVariations;
    std::vector<int> medianVariations;
    int outerDecorationRows = 1;
};

}  // namespace Tulvarin::TankMode
