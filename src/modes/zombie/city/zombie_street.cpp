/*
 * Builds a grid city piece by piece round the player and clears away what is no longer wanted.
 * Show and OpenExit ask for junctions, blocks and approaches; the build methods note each
 * requested key in an active set and reuse a piece that still stands in its map. Show then
 * discards whatever its sets lack, while OpenExit only adds. A block's look follows from the
 * session seed and its key, so the order of random draws matters. Parked cars add obstacles, which
 * FreePosition steers points out of.
 */
#include "modes/zombie/city/zombie_street.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/unique_id.h"
#include "engine/render/mesh_renderer.h"
#include "modes/zombie/city/zombie_street_obstacle.h"

namespace {

constexpr float shortestBlock = 22;  // metres
constexpr float narrowestRoad = 6;
constexpr float widestRoadShare = 0.6f;  // of the block's length
constexpr float floorThickness = 0.15f;
constexpr float sidewalkTop = 0.15f;
constexpr float buildingDepth = 12;        // across the street
constexpr float buildingLotShare = 0.94f;  // of the lot along the street
constexpr float lampHeight = 4.1f;
constexpr float treeHeight = 3.7f;
constexpr float trafficLightHeight = 3.8f;
constexpr Vec3 furnitureSize{1.15f, 1.9f, 2.2f};
constexpr float carWidth = 1.85f;
constexpr float carLength = 4.6f;
constexpr float furnitureChance = 0.4f;
constexpr float lampChance = 0.5f;
constexpr int freePositionPasses = 8;
constexpr float freePositionMargin = 0.08f;  // beyond the radius
constexpr float freePositionStep = 0.01f;    // past the footprint's face

// The block seed's primes, and the offset of each side's own generator.
constexpr std::uint32_t seedPrimeZ = 19349663u;
constexpr std::uint32_t seedPrimeX = 73856093u;
constexpr std::uint32_t sidePrime = 7919u;

// Seeds are mixed as unsigned numbers, which wrap round on overflow, where signed arithmetic would
// be undefined. These two casts keep the bits as they are.
std::int32_t Wrapped(std::uint32_t value) {
    return std::bit_cast<std::int32_t>(value);
}

std::uint32_t Bits(std::int32_t value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The box lies along the world's axes, so a node's turn changes the result. With no renderers it
// stays empty, which Fit tests for.
Bounds MeasureMeshes(const Node& node) {
    Bounds bounds;
    for (const auto& renderer : node.FindAllInChildren<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    return bounds;
}

// The grid's y is the world's z.
Vec3 Flat(ZombieCell step) {
    return {static_cast<float>(step.x), 0, static_cast<float>(step.y)};
}

}  // namespace

// For example, -1 becomes 2147483647. OnWake writes the same field, so a seed given before waking
// is overwritten.
void ZombieStreet::SetSessionSeed(std::int32_t seed) {
    sessionSeed = Wrapped(Bits(seed) & 0x7fffffffu);
}

int ZombieStreet::PieceCount() const {
    return static_cast<int>(streets.size() + junctions.size() + approaches.size());
}

// Waking

void ZombieStreet::OnWake() {
    if (randomizeEachRun) {
        const auto fresh = static_cast<std::uint32_t>(std::hash<std::string>{}(NewUniqueId()));
        sessionSeed = Wrapped(fresh & 0x7fffffffu);
    } else {
        sessionSeed = citySeed;
    }
    // Runs before the obstacle search, which gives pre-built obstacles their owner and registers
    // them. One that has already registered itself is not listed twice, because RegisterObstacle
    // drops duplicates.
    TakeOrDiscardPreview();
    for (const auto& obstacle : GetNode().FindAllInChildren<ZombieStreetObstacle>()) {
        obstacle->owner = *this;
        if (obstacle->IsActiveAndEnabled()) RegisterObstacle(*obstacle);
    }
}

// A fresh seed cannot be relied on to match pieces baked with another, so a random run drops them
// at once. Otherwise they are filed in the maps, and the preview list stays filled so that the
// first Show can judge them once the block's size is known.
void ZombieStreet::TakeOrDiscardPreview() {
    if (randomizeEachRun) {
        DiscardPreview();
        return;
    }
    for (const BakedPiece& baked : preview) {
        if (!baked.piece) continue;
        PieceMap& pieces = baked.junction ? junctions : baked.approach ? approaches : streets;
        pieces[baked.key] = baked.piece;
        const std::string clone = std::string(carName) + "(Clone)";
        baked.piece->Visit([&](Node& child) {
            // A car that was baked with its obstacle keeps it; adding another would give it a
            // second box.
            if ((child.name == carName || child.name == clone) && !child.Find<ZombieStreetObstacle>()) {
                AddCarObstacle(child);
            }
        });
    }
}

void ZombieStreet::DiscardPreview() {
    for (const BakedPiece& baked : preview) {
        if (!baked.piece) continue;
        // Switched off first, so that the piece is out of play whether or not its destruction
        // takes effect at once.
        baked.piece->SetActive(false);
        baked.piece->Destroy();
    }
    preview.clear();
}

// The sizes are compared exactly, and as they were asked for, before Show clamps them. The palette
// compares the templates' addresses and their order.
bool ZombieStreet::PreviewMatches(float blockLength, float roadWidth) const {
    return previewLength == blockLength && previewWidth == roadWidth && previewSeed == sessionSeed &&
           previewLotLength == lotLength && previewSidewalkWidth == sidewalkWidth &&
           previewCarChance == parkedCarChance && !previewPalette.empty() && previewPalette == Palette();
}

// Showing

void ZombieStreet::Show(ZombieCell origin, ZombieCell direction, float blockLength, float roadWidth) {
    // A block of 10 m is raised to 22 m, and its road may then be at most 13.2 m wide. The lower
    // bound on the widest road keeps the clamp's limits in order.
    const float newLength = std::max(shortestBlock, blockLength);
    const float widest = std::max(narrowestRoad, widestRoadShare * newLength);

    // Pre-built pieces are weighed once, at the first call; from then on the maps hold what this run built, and the
    // trim below keeps them in step with what stands.
    if (!preview.empty()) {
        // When the preview matches, its pieces are already in the maps, and the builders below
        // find them standing and leave them alone. When it doesn't, the maps must be emptied too,
        // as they point at the same pieces.
        if (!PreviewMatches(blockLength, roadWidth)) {
            DiscardPreview();
            junctions.clear();
            streets.clear();
            approaches.clear();
        }
        preview.clear();
    }

    // Set before anything is built, because World and the builders read both.
    length = newLength;
    width = std::clamp(roadWidth, narrowestRoad, widest);
    activeApproaches.clear();
    activeStreets.clear();
    activeJunctions.clear();

    // From (0, 0) heading (0, 1), this asks for junctions (0, 0), (0, 1) and (0, 2), street keys
    // (0, 1) and (0, 3), and approach keys (1, 2) and (-1, 2).
    BuildJunction(origin);
    BuildBlock(origin, direction, false);
    ShowAhead(origin + direction, direction);

    // Trimming comes after building, so a piece wanted both before and now survives instead of
    // being rebuilt.
    Discard(junctions, activeJunctions);
    Discard(streets, activeStreets);
    Discard(approaches, activeApproaches);
}

// Swaps the one-lot approach at a junction for the full block. Both have the same key and so the
// same seed, and the first lot gets the same draws and stands in the same place, so the decoration
// near the player does not change. Nothing else is removed until the next Show.
void ZombieStreet::OpenExit(ZombieCell junction, ZombieCell direction) {
    const ZombieCell key = junction * 2 + direction;
    if (const auto approach = approaches.find(key); approach != approaches.end()) {
        if (approach->second) {
            approach->second->SetActive(false);
            approach->second->Destroy();
        }
        approaches.erase(approach);
    }
    BuildBlock(junction, direction, false);
    ShowAhead(junction + direction, direction);
}

// Builds the junction, the block beyond it with its far junction, and a short approach to the left
// and right, so that the side streets don't look empty.
void ZombieStreet::ShowAhead(ZombieCell junction, ZombieCell direction) {
    BuildJunction(junction);
    BuildBlock(junction, direction, false);
    BuildJunction(junction + direction);
    BuildBlock(junction, {direction.y, -direction.x}, true);
    BuildBlock(junction, {-direction.y, direction.x}, true);
}

// Also drops unwanted entries whose piece is already gone. Erasing yields the next iterator, so
// only the kept entries are stepped over by hand.
void ZombieStreet::Discard(PieceMap& pieces, const std::set<ZombieCell>& wanted) {
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        if (wanted.contains(piece->first)) {
            ++piece;
            continue;
        }
        if (piece->second) {
            piece->second->SetActive(false);
            piece->second->Destroy();
        }
        piece = pieces.erase(piece);
    }
}

// Building

void ZombieStreet::BuildJunction(ZombieCell cell) {
    // Noted before the early return, or Show would discard a junction that already stands. An
    // entry whose node has died is built again.
    activeJunctions.insert(cell);
    if (const auto built = junctions.find(cell); built != junctions.end() && built->second) return;

    Node& root = GetNode().AddChild("Crossroads", World(cell));
    root.layer = floorLayer;
    Fit(asphalt, "Asphalt", root, {}, 0, {width, 0.01f, width}, false);
    AddFloor(root, {width, floorThickness, width});
    if (trafficLight) {
        // Two lights on opposite corners, turned half a circle from one another. With a 12 m road
        // they stand at (6.65, 6.3) and (-6.65, -6.3).
        for (const int i : {-1, 1}) {
            const Vec3 corner{(width / 2 + 0.65f) * i, 0.04f, (width / 2 + 0.3f) * i};
            Fit(trafficLight, "Traffic light", root, corner, i > 0 ? 180 : 0, {0, trafficLightHeight, 0}, true);
        }
    }
    junctions[cell] = root;
}

void ZombieStreet::BuildBlock(ZombieCell from, ZombieCell direction, bool approach) {
    // Doubling the cell makes room for a key between junctions, and it is the same from either
    // end: (0, 0) heading (0, 1) and (0, 1) heading (0, -1) both give (0, 1).
    const ZombieCell key = from * 2 + direction;
    PieceMap& pieces = approach ? approaches : streets;
    (approach ? activeApproaches : activeStreets).insert(key);
    if (const auto built = pieces.find(key); built != pieces.end() && built->second) return;

    // With session seed 52, key (0, 1) gives 52 + 19349663 = 19349715.
    const std::int32_t seed = Wrapped(Bits(sessionSeed) + Bits(key.y) * seedPrimeZ + Bits(key.x) * seedPrimeX);
    Random blockRandom(seed);
    const float u = std::clamp(blockRandom.Value(), 0.0f, 1.0f);
    const float built = length - width;
    // The wanted lot length varies from 0.8 to 1.2 times lotLength. A 60 m block with a 12 m road
    // leaves 48 m: a draw of 0.5 gives three lots of 16 m, and a draw of 0 gives 3.75, rounded to
    // four lots of 12 m. However short the block, it has one lot.
    const int lots = std::max(1, static_cast<int>(std::nearbyint(built / (lotLength * (0.8f + 0.4f * u)))));
    const float lotSpan = built / static_cast<float>(lots);
    const float span = approach ? lotSpan : built;

    // The root is the middle of the piece, which begins at the junction's edge. In the 48 m case
    // that is 30 m out, halfway between junctions; an approach of 16 m is centred 14 m out and
    // covers 6 to 22 m.
    Node& root = GetNode().AddChild(approach ? "Street approach" : "City block",
                                    World(from) + Flat(direction) * ((span + width) / 2));
    root.layer = floorLayer;
    Fit(asphalt, "Asphalt", root, {}, 0, {width, 0.01f, span}, false);
    AddFloor(root, {width + 2 * sidewalkWidth, floorThickness, span});
    // A span of 48 m gets nine marks, from -20 to 20.
    for (float z = 4 - span / 2; z < span / 2 - 3; z += 5) {
        Fit(laneMark, "Lane mark", root, {0, 0.012f, z}, 0, {0.13f, 0.012f, 2}, false);
    }
    for (const int side : {-1, 1}) BuildSide(root, seed, side, lots, lotSpan, span, approach);
    // Turned only once it is filled. Fit and BuildSide measure along the world's axes, and a root
    // already turned sideways would swap widths and lengths.
    root.SetLocalRotation(LookRotation(Flat(direction)));
    pieces[key] = root;
}

void ZombieStreet::BuildSide(Node& root, std::int32_t seed, int side, int lots, float lotSpan, float span,
                             bool approach) {
    const float r = static_cast<float>(side);
    // The slab's bottom is at -0.04 and it is 0.19 thick, so its top comes to 0.15, the height of
    // sidewalkTop.
    Fit(sidewalk, "Sidewalk", root, {(width + sidewalkWidth) * r / 2, -0.04f, 0}, 0, {sidewalkWidth, 0.19f, span},
        false);
    // With a generator for each side, the draws on one side cannot shift what stands on the other.
    Random sideRandom(Wrapped(Bits(seed) + Bits(side) * sidePrime));
    const float yaw = r * -90;
    // An approach takes just the first lot, which uses the generator's first draws. Adding,
    // removing or reordering a draw in this loop changes everything drawn after it.
    for (int lot = 0; lot < (approach ? 1 : lots); ++lot) {
        const float j = sideRandom.Value();
        // Three lots of 16 m have their centres at -16, 0 and 16.
        const float z = lotSpan * (static_cast<float>(lot) + 0.5f) - span / 2;
        if (!buildings.empty()) {
            const Template& building = buildings[sideRandom.Index(buildings.size())];
            Node& made =
                Fit(building, "Building", root, {0, 0, z}, yaw, {buildingDepth, 0, buildingLotShare * lotSpan}, true);
            // The building is fitted on the centre line first, because its depth is known only
            // after scaling. It then moves out until its near face meets the sidewalk's outer
            // edge.
            const float halfDepth = MeasureMeshes(made).Size().x / 2;
            made.SetLocalPosition(made.LocalPosition() + Vec3{r * (halfDepth + width / 2 + sidewalkWidth), 0, 0});
        }

        // Shifts the lot's small items together by up to 0.16 of the lot either way, 2.56 m in a
        // lot of 16. The lamp or tree stands behind this point and the furniture beyond it, which
        // keeps them apart.
        const float shifted = z + lotSpan * (j - 0.5f) * 0.32f;
        const bool isLamp = sideRandom.Value() < lampChance;
        Fit(isLamp ? lamp : tree, isLamp ? "Lamp" : "Tree", root,
            {(width / 2 + 0.65f) * r, sidewalkTop, shifted - 0.28f * lotSpan}, yaw,
            {0, isLamp ? lampHeight : treeHeight, 0}, true);

        // An empty list draws nothing, so that the cars after it come out the same.
        if (!streetFurniture.empty() && sideRandom.Value() < furnitureChance) {
            const Template& furniture = streetFurniture[sideRandom.Index(streetFurniture.size())];
            Fit(furniture, "Street furniture", root,
                {(width / 2 + 0.62f * sidewalkWidth) * r, sidewalkTop, shifted + 0.29f * lotSpan}, yaw, furnitureSize,
                true);
        }

        // The chance comes first in the test, so it uses up a draw even when there are no cars.
        if (sideRandom.Value() < parkedCarChance && !cars.empty()) {
            const Template& car = cars[sideRandom.Index(cars.size())];
            const float carYaw = sideRandom.Value() < 0.5f ? 0 : 180;
            Node& parked = Fit(car, carName, root, {(width / 2 - 1.05f) * r, 0.015f, shifted}, carYaw,
                               {carWidth, 0, carLength}, true);
            AddCarObstacle(parked);
        }
    }
    // The side loop doubles as a loop over the ends: -1 is the end at the starting junction. An
    // approach has no junction at its far end, so it gets only that crossing.
    if (!approach || side < 0) {
        Fit(crossing, "Crossing", root, {0, 0.024f, (span / 2 - 1.2f) * r}, 0, {0.94f * width, 0.01f, 1.9f}, false);
    }
}

// Makes an instance, scales it toward the target size and stands it with the middle of its
// underside at the position, in the root's space. A target of 0 leaves that axis free. A uniform
// fit takes the smallest ratio so that nothing exceeds the target: a 10 by 10 m building aimed at
// 12 by 15.04 grows by 1.2.
Node& ZombieStreet::Fit(const Template& build, const std::string& name, Node& root, Vec3 position, float yaw,
                        Vec3 target, bool uniform) const {
    Node& made = root.Instantiate(name, build, {}, Euler(0, yaw, 0));
    const Vec3 size = MeasureMeshes(made).Size();
    Vec3 ratio{1};
    float smallest = infinity;
    for (int i = 0; i < 3; ++i) {
        // An axis too thin to divide by keeps a ratio of 1, and a uniform fit still counts it.
        if (target[i] > 0 && size[i] > 0.0001f) ratio[i] = target[i] / size[i];
        if (target[i] > 0) smallest = std::min(smallest, ratio[i]);
    }
    if (!uniform) {
        // The ratios are measured along the world's axes but applied to the node's own. They agree
        // because the callers that ask for this pass a yaw of 0.
        made.SetLocalScale(made.LocalScale() * ratio);
    } else if (smallest < infinity) {
        made.SetLocalScale(made.LocalScale() * smallest);
    }

    // Measured again, because scaling about the pivot moves the underside. With no meshes, the
    // node's own height stands in.
    const Bounds bounds = MeasureMeshes(made);
    const Vec3 bottom{bounds.Center().x, bounds.IsEmpty() ? made.Position().y : bounds.min.y, bounds.Center().z};
    made.SetLocalPosition(made.LocalPosition() + position - root.InverseTransformPoint(bottom));
    return made;
}

// Centred half its thickness down, so that the top of the box lies at the root's height.
void ZombieStreet::AddFloor(Node& root, Vec3 size) {
    AddBoxCollider(root, size, {0, -floorThickness / 2, 0});
}

void ZombieStreet::AddCarObstacle(Node& car) {
    // The car's own space, so that the box turns with it.
    const Mat4 toCar = glm::inverse(car.WorldMatrix());
    Bounds local;
    for (const auto& renderer : car.FindAllInChildren<MeshRenderer>()) {
        const Bounds& mesh = renderer->mesh.GetBounds();
        if (mesh.IsEmpty()) continue;
        const Mat4 toCarFromMesh = toCar * renderer->GetNode().WorldMatrix();
        // The three bits of the number pick the low or high side on x, y and z: corner 5 is high
        // x, low y, high z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? mesh.max.x : mesh.min.x, corner & 2 ? mesh.max.y : mesh.min.y,
                             corner & 4 ? mesh.max.z : mesh.min.z};
            local.Include(::TransformPoint(toCarFromMesh, point));
        }
    }
    auto& box = AddBoxCollider(car, local.Size(), local.Center());
    // The owner is set while the component is being added, because its OnEnable registers with the
    // owner and does nothing without one.
    car.Add<ZombieStreetObstacle>([&](ZombieStreetObstacle& obstacle) {
        obstacle.owner = const_cast<ZombieStreet&>(*this);
        obstacle.box = box;
    });
}

// Queries

Vec3 ZombieStreet::World(ZombieCell cell) const {
    return {length * static_cast<float>(cell.x), 0, length * static_cast<float>(cell.y)};
}

// Finds the nearest junction and the distance from its two road axes. Within half a road's width
// of either axis is road; past both but within a sidewalk's width of the nearer is sidewalk;
// deeper in the block counts as 0. With a 60 m block, 12 m road and 2.3 m sidewalk, (67, 20) is 7
// m off an axis and gets 0.15, while (64, 20) is on the road. The point's own height is ignored.
Vec3 ZombieStreet::OnSurface(Vec3 point) const {
    const float cx = std::nearbyint(point.x / length);
    const float cz = std::nearbyint(point.z / length);
    const float dx = std::abs(point.x - length * cx);
    const float dz = std::abs(point.z - length * cz);
    float height = 0;
    if (dx > width / 2 && dz > width / 2 && std::min(dx, dz) <= width / 2 + sidewalkWidth) height = sidewalkTop;
    return {point.x, height, point.z};
}

Vec3 ZombieStreet::FreePosition(Vec3 point, float radius) const {
    // Leaving one car may lead into another, so the list is gone through again until a pass moves
    // nothing. After the last pass the point is taken as it is.
    for (int pass = 0; pass < freePositionPasses; ++pass) {
        bool moved = false;
        for (const auto& obstacle : obstacles) {
            if (!obstacle || !obstacle->GetNode().IsActive()) continue;
            const Bounds box = obstacle->Footprint(radius + freePositionMargin);
            if (!(point.x > box.min.x && point.x < box.max.x && point.z > box.min.z && point.z < box.max.z)) continue;
            // The ways out through the four faces, a centimetre past each so that the next test
            // finds the point outside. In a footprint of x 4 to 6 and z 0 to 5, the point (5.8, 2)
            // leaves by x = 6.01.
            const std::array<Vec3, 4> candidates{{{box.min.x - freePositionStep, point.y, point.z},
                                                  {box.max.x + freePositionStep, point.y, point.z},
                                                  {point.x, point.y, box.min.z - freePositionStep},
                                                  {point.x, point.y, box.max.z + freePositionStep}}};
            const Vec3* nearest = &candidates[0];
            for (const Vec3& candidate : candidates) {
                if (Distance(candidate, point) < Distance(*nearest, point)) nearest = &candidate;
            }
            point = *nearest;
            moved = true;
        }
        if (!moved) break;
    }
    return OnSurface(point);
}

void ZombieStreet::RegisterObstacle(ZombieStreetObstacle& obstacle) {
    const Handle<ZombieStreetObstacle> handle(obstacle);
    // OnWake and the obstacle's own OnEnable may both register it.
    if (std::ranges::find(obstacles, handle) == obstacles.end()) obstacles.push_back(handle);
}

void ZombieStreet::UnregisterObstacle(ZombieStreetObstacle& obstacle) {
    std::erase(obstacles, Handle<ZombieStreetObstacle>(obstacle));
}

// Holds the addresses of this component's own templates. Growing one of the lists can move its
// elements and so change the result.
std::vector<const Template*> ZombieStreet::Palette() const {
    std::vector<const Template*> palette{&asphalt, &crossing, &sidewalk, &laneMark, &lamp, &tree, &trafficLight};
    for (const Template& building : buildings) palette.push_back(&building);
    for (const Template& car : cars) palette.push_back(&car);
    for (const Template& furniture : streetFurniture) palette.push_back(&furniture);
    return palette;
}

void ZombieStreet::OnLateFrame() {
    // With a share of 0.88, a viewer 100 m out has the skyline at 88 m, so it slides past slowly
    // and seems far off.
    if (skyline && viewer) skyline->SetPosition(viewer->Position() * skylineFollow);
}
