/*
 * Streams road surfaces and decorations around a moving tank. Prepare fixes the row count and the
 * starting cursors; ExtendScenery then returns what lies far behind, lays tiles from nextTile up
 * to a limit ahead, and moves each decoration line's own cursor to the same limit. Everything
 * placed goes into one list with its pool and road distance, which is all that CleanUp needs to
 * hand it back. ExtendScenery does nothing until a Prepare has succeeded.
 */
#include "modes/tank/world/tank_road_scenery.h"

#include <cmath>

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/scenery/tank_ground_surface.h"
#include "modes/tank/world/tank_level_spawner.h"

namespace Tulvarin::TankMode {

void TankRoadScenery::Prepare(PrefabsSO& registry, TankLaneLayout& layout, RoadDistance distance, float spawnAhead) {
    prefab = &registry;
    lanes = layout;
    tankDistance = std::move(distance);
    reach = spawnAhead;
    scenery.clear();

    // With the defaults, 34 m in 7 m rows gives 5 rows a side, so three lanes need 2 + 2 * 5 = 12
    // cursors. The floors keep a zero spacing from dividing by zero and leave at least one row.
    outerDecorationRows = std::max(1, CeilToInt(OuterWidth() / std::max(1.0f, outerDecorationRowSpacing)));
    const int count = lanes->Count();
    nextDecoration.resize(std::max(0, count - 1) + 2 * outerDecorationRows);
    for (float& next : nextDecoration) next = tankDistance() + Rng().Range(0.0f, std::max(1.0f, minMaxZ.y));
    // -1 marks a look not yet chosen; ChooseVariation fills it on first use and keeps it from then
    // on.
    laneVariations.assign(count, -1);
    medianVariations.assign(count + 1, -1);
    nextTile = tankDistance() - tileLength;
}

void TankRoadScenery::Prepare(TankLevelSpawner& spawner) {
    const Handle<TankGameplayManager> game = spawner.Game();
    if (!spawner.prefab || !game || !game->lanes || !game->motor) {
        return Log::Error("[TankRoadScenery] The road needs the spawner's registry and the match's lanes and motor");
    }
    const Handle<TankMotor> motor = game->motor;
    // The handle is captured, not a bare reference, so the distance reads 0 once the motor is
    // gone.
    Prepare(*spawner.prefab, *game->lanes, [motor] { return motor ? motor->Distance() : 0.0f; }, spawner.spawnAhead);
}

void TankRoadScenery::ExtendScenery() {
    if (!lanes || !tankDistance) return;
    CleanUp();
    // With the tank at 0 and a reach of 200 the limit is 260: tiles go down at -60, 0 and so on to
    // 240, and the one at 300 waits until the tank is past 40.
    const float limit = tankDistance() + reach + tileLength;
    while (nextTile < limit) {
        LayTile(nextTile);
        nextTile += tileLength;
    }
    for (int line = 0; line < static_cast<int>(nextDecoration.size()); ++line) Decorate(line, limit);
}

void TankRoadScenery::CleanUp() {
    const float behind = tankDistance() - tileLength * sceneryCleanupTilesBehind;
    // Walking from the end lets the last entry fill the gap: it has already been looked at, so
    // none is skipped.
    for (std::size_t i = scenery.size(); i-- > 0;) {
        const Scenery& entry = scenery[i];
        if (entry.instance && entry.distance >= behind) continue;
        // An object destroyed elsewhere is only forgotten.
        if (entry.instance) entry.pool->Destroy(entry.instance);
        scenery[i] = scenery.back();
        scenery.pop_back();
    }
}

void TankRoadScenery::LayTile(float distance) {
    const int count = lanes->Count();
    const Vec3 middle = (lanes->Point(0, distance) + lanes->Point(count - 1, distance)) * 0.5f;
    Place(groundPrefab, middle, groundWidth, distance, 0, nullptr, 0);
    for (int lane = 0; lane < count; ++lane) {
        Place(laneStripPrefab, lanes->Point(lane, distance), laneStripWidth, distance, lane, &laneVariations, 0);
    }
    for (int line = 0; line <= count; ++line) {
        const bool outer = line == 0 || line == count;
        const int side = line == 0 ? -1 : line == count ? 1 : 0;
        Place(outer ? outerMedianStripPrefab : medianStripPrefab, DecorationLinePoint(line, distance),
              outer ? OuterWidth() : InnerMedianWidth(line), distance, line, &medianVariations, side);
    }
}

// Holds only for inner lines, 1 to lanes - 1, as it reads the lane on either side. Lane centres 5
// m apart give 5 - 3.4 + 0.8 = 2.4 m.
float TankRoadScenery::InnerMedianWidth(int line) const {
    const float gap = Distance(lanes->Point(line - 1, 0), lanes->Point(line, 0));
    return std::min(medianStripWidth, std::max(minimumInnerMedianWidth, gap - laneStripWidth + innerMedianOverlap));
}

void TankRoadScenery::Place(const std::string& key, Vec3 position, float width, float distance, int line,
                            std::vector<int>* choices, int side) {
    GamePrefab& pool = prefab->GetPrefab(key);
    Node& surface = pool.Create(position, LookRotation(lanes->Forward()));
    surface.SetLocalScale({width, 1, tileLength});
    scenery.push_back({surface, &pool, distance});
    ConfigureSurface(surface, width, distance, line, choices, side);
}

void TankRoadScenery::Decorate(int line, float limit) {
    const float minZ = std::max(minimumDecorationSpacing, std::min(minMaxZ.x, minMaxZ.y));
    const float maxZ = std::max(minZ, std::max(minMaxZ.x, minMaxZ.y));
    const bool inner = line < lanes->Count() - 1;
    // The cursor is held by reference, so its progress carries over to the next frame. Each step
    // is at least 0.5 m, which is what ends the loop, and it moves on even with no prefabs to
    // place.
    for (float& next = nextDecoration[line]; next < limit;) {
        const Vec3 position = DecorationPoint(line, next);
        if (!decorationPrefabs.empty()) {
            GamePrefab& pool = prefab->GetPrefab(Rng().Pick(decorationPrefabs));
            Node& decoration = pool.Create(position, Euler(0, static_cast<float>(Rng().Range(0, 360)), 0));
            const float scale = Rng().Range(std::min(decorationScale.x, decorationScale.y),
                                            std::max(decorationScale.x, decorationScale.y));
            decoration.SetLocalScale(std::max(minimumDecorationScale, scale));
            scenery.push_back({decoration, &pool, next});
        }
        next += inner ? Rng().Range(minZ, maxZ)
                      : std::max(minimumDecorationSpacing,
                                 Rng().Range(std::min(outerDecorationZSpacing.x, outerDecorationZSpacing.y),
                                             std::max(outerDecorationZSpacing.x, outerDecorationZSpacing.y)));
    }
}

Vec3 TankRoadScenery::DecorationPoint(int line, float distance) const {
    const int count = lanes->Count();
    if (line < count - 1) {
        const float jitter = std::max(0.0f, maxXOffset);
        return DecorationLinePoint(line + 1, distance) + lanes->Right() * Rng().Range(-jitter, jitter);
    }
    const int row = line - (count - 1);
    const bool left = row < outerDecorationRows;
    const float rowWidth = OuterWidth() / static_cast<float>(outerDecorationRows);
    // Measured from the outer lane's centre. With rows 6.8 m wide, row 0 sits at 1.7 - 0.4 + 3.4 =
    // 4.7 m, give or take 2.72, so neighbouring rows stay at least 1.36 m apart.
    float offset = Rng().Range(-outerRowJitter * rowWidth, outerRowJitter * rowWidth) + laneStripWidth * 0.5f -
                   outerMedianRoadOverlap + (static_cast<float>(row % outerDecorationRows) + 0.5f) * rowWidth;
    if (left) offset = -offset;
    return lanes->Point(left ? 0 : count - 1, distance) + lanes->Right() * offset;
}

Vec3 TankRoadScenery::DecorationLinePoint(int line, float distance) const {
    const int count = lanes->Count();
    // From the outer lane's centre to the middle of the outer strip: 1.7 - 0.4 + 17 = 18.3 m by
    // default.
    const float edge = laneStripWidth * 0.5f - outerMedianRoadOverlap + OuterWidth() * 0.5f;
    if (line <= 0) return lanes->Point(0, distance) - lanes->Right() * edge;
    if (line >= count) return lanes->Point(count - 1, distance) + lanes->Right() * edge;
    return (lanes->Point(line - 1, distance) + lanes->Point(line, distance)) * 0.5f;
}

void TankRoadScenery::ConfigureSurface(Node& surface, float width, float distance, int line, std::vector<int>* choices,
                                       int side) const {
    const float lateral = lanes->SideOffset(surface.Position());
    const Handle<TankGroundSurface> ground = surface.Find<TankGroundSurface>();
    if (!ground) return;
    int variation = 0;
    if (choices && line >= 0 && line < static_cast<int>(choices->size())) {
        variation = ChooseVariation(*choices, line, ground->VariationCount());
    }
    ground->Configure(width, tileLength, lateral, distance, variation, side);
}

int TankRoadScenery::ChooseVariation(std::vector<int>& choices, int line, int count) const {
    int& choice = choices[line];
    if (choice >= 0) return choice;
    const int left = line > 0 ? choices[line - 1] : -1;
    if (left >= 0 && count >= 2) {
        // Draws from one value fewer and steps over the left neighbour's look: of 4 looks with 1
        // on the left, draws 0, 1, 2 become 0, 2, 3. This needs the integer draw to exclude its
        // upper bound, and lines to be chosen from left to right, as LayTile does.
        const int draw = Rng().Range(0, count - 1);
        choice = draw >= left ? draw + 1 : draw;
    } else {
        choice = Rng().Range(0, count);
    }
    return choice;
}

}  // namespace Tulvarin::TankMode
