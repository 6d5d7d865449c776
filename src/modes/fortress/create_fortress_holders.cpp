/*
 * Scatters holder nodes over a ring, then fills those inside the difficulty's sector with
 * fortresses and scenery. `CreateHolders` has to run before `InitializeFortresses`, which only
 * draws from the holders that exist and can be repeated, since it clears its earlier objects
 * first. Objects and the prefab entries that made them are kept in two parallel lists, so that
 * each goes back to its own entry.
 */
#include "modes/fortress/create_fortress_holders.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/attack_sector.h"
#include "modes/fortress/fortress.h"

namespace {

constexpr std::int64_t leastAttempts = 1000;
constexpr std::int64_t attemptsPerHolder = 100;

/// Percentages of the holders within the sector. The rest stay empty.
struct Shares {
    float fortresses = 100;
    float environment = 0;
};

bool HasPrefabs(const CreateFortressHolders::Names& names) {
    // Also false for an empty list, since `all_of` holds for no elements.
    return !std::ranges::all_of(names, &std::string::empty);
}

/// The list must hold a name that is not empty.
const std::string& GetRandomPrefab(const CreateFortressHolders::Names& names) {
    // Starts at a random name and steps past empty ones, wrapping at the end. In {"A", "", "B"} a
    // draw of 1 moves on to "B", so a name after a gap comes up more often. With only empty names
    // the loop would not end, which is why counts are zero without `HasPrefabs`.
    std::size_t index = Rng().Index(names.size());
    while (names[index].empty()) index = (index + 1) % names.size();
    return names[index];
}

}  // namespace

void CreateFortressHolders::CreateHolders() {
    // Comes before the checks, so settings that allow no holders still remove the old ones.
    ClearHolders();
    if (!holderPrefab || NumberOfHolders <= 0 || endRadius <= 0) return;
    for (const Vec3& position : GenerateHolderPositions()) {
        Node& holder = GetNode().Instantiate(fmt::format("Holder_{}", holders.size()), holderPrefab);
        holder.SetPose(position, {});
        holders.emplace_back(holder);
    }
}

void CreateFortressHolders::InitializeFortresses(GameDifficultyType difficulty) {
    ClearSpawnedObjects();
    Shares shares;
    // A difficulty outside the list keeps the current `acceptAngle` and the default shares, which
    // are all fortresses.
    if (std::ranges::count(allDifficulties, difficulty) > 0) {
        acceptAngle = SectorHalfAngle(difficulty);
        // Fortress and environment percentages; the four pairs fill 100, 95, 90 and 85 percent of
        // the holders.
        shares = ForSector<Shares>(difficulty, {80, 20}, {70, 25}, {60, 30}, {50, 35});
    }

    std::vector<Handle<Node>> candidates = holders;
    std::erase_if(candidates, [this](const auto& holder) { return !holder || !IsHolderInsideAcceptAngle(*holder); });
    // Makes the split below random, as it simply takes fortresses from the front and scenery after
    // them.
    Rng().Shuffle(candidates);

    const auto countOf = [&](const Names& names, float share) {
        // With 20 candidates and shares of 70 and 25, this gives 14 fortresses and 5 environment
        // objects, and one holder stays empty.
        return HasPrefabs(names) ? RoundToInt(static_cast<float>(candidates.size()) * share / 100) : 0;
    };
    const int fortresses = countOf(fortressPrefabs, shares.fortresses);
    const int filled = fortresses + countOf(environmentPrefabs, shares.environment);
    // The two counts are rounded separately, so the second test keeps the index inside the list
    // whatever their sum.
    for (int i = 0; i < filled && i < std::ssize(candidates); ++i) {
        i < fortresses ? PlaceFortress(*candidates[i]) : PlaceEnvironmentObject(*candidates[i]);
    }
}

void CreateFortressHolders::ClearHolders() {
    // Must precede the destruction of the holders, which are the parents of these objects.
    ClearSpawnedObjects();
    for (const auto& holder : std::exchange(holders, {})) {
        if (holder) holder->Destroy();
    }
}

void CreateFortressHolders::ClearSpawnedObjects() {
    // Both lists shrink together, also for an object that is already gone, or later objects would
    // be returned to the wrong entry.
    for (; !spawnedObjects.empty(); spawnedObjects.pop_back(), spawnedPrefabEntries.pop_back()) {
        const Handle<Node> object = spawnedObjects.back();
        if (!object) continue;
        object->SetParent(nullptr);  // or a pooled one would be reused, and then destroyed with its old holder
        spawnedPrefabEntries.back()->Destroy(object);
    }
}

// Each position but the first is accepted next to an earlier one, so none can end up isolated.
std::vector<Vec3> CreateFortressHolders::GenerateHolderPositions() const {
    std::vector<Vec3> positions;
    // Bounds the search when the ring is too crowded, in which case fewer positions come back than
    // asked for. 5 holders get 1000 attempts, 30 get 3000.
    const std::int64_t attempts = std::max(leastAttempts, attemptsPerHolder * NumberOfHolders);
    for (std::int64_t attempt = 0; attempt < attempts && std::ssize(positions) < NumberOfHolders; ++attempt) {
        const Vec2 offset = Rng().InsideUnitCircle() * endRadius;
        const Vec3 candidate = GetNode().Position() + Vec3{offset.x, 0, offset.y};
        // Points are drawn from the full disc, and those nearer than `startRadius` are thrown away
        // to leave a ring.
        if (Length(offset) >= startRadius && IsValidHolderPosition(candidate, positions))
            positions.push_back(candidate);
    }
    return positions;
}

bool CreateFortressHolders::IsValidHolderPosition(Vec3 position, std::span<const Vec3> accepted) const {
    // The first position has nothing to be near, so it needs no neighbour.
    bool hasNeighbour = accepted.empty();
    for (const Vec3& other : accepted) {
        const float distance = Distance(position, other);
        if (distance < minDistance) return false;
        // Finding a neighbour does not end the loop, because a later position may still be too
        // close. With limits of 4 and 10, a candidate 7 from one position and 3 from another is
        // refused.
        hasNeighbour = hasNeighbour || distance <= maxDistance;
    }
    return hasNeighbour;
}

bool CreateFortressHolders::IsHolderInsideAcceptAngle(const Node& holder) const {
    const Vec3 direction = Flattened(holder.Position() - GetNode().Position());
    const Vec3 forward = Flattened(GetNode().Forward());
    // A holder right at the center, or a node facing straight up or down, gives no direction to
    // compare and is accepted. Otherwise `acceptAngle` is the limit to either side of forward, so
    // 45 covers a sector of 90 degrees.
    return SqrLength(direction) <= 0 || SqrLength(forward) <= 0 || Angle(forward, direction) < acceptAngle;
}

void CreateFortressHolders::PlaceFortress(Node& holder) {
    const Node* object = InstantiatePrefabOnHolder(GetRandomPrefab(fortressPrefabs), holder, {});
    if (const auto fortress = object ? object->FindInChildren<Fortress>() : nullptr) fortress->FixRotation();
}

void CreateFortressHolders::PlaceEnvironmentObject(Node& holder) {
    const float yaw = Rng().Range(0.0f, 360.0f);
    InstantiatePrefabOnHolder(GetRandomPrefab(environmentPrefabs), holder, Euler(0, yaw, 0));
}

// Null only without a prefab list.
Node* CreateFortressHolders::InstantiatePrefabOnHolder(const std::string& name, Node& holder, Quat rotation) {
    if (!prefab) return nullptr;
    GamePrefab& entry = prefab->GetPrefab(name);
    Node& object = entry.Create(holder.Position(), rotation);
    object.SetParent(&holder);
    spawnedObjects.emplace_back(object);
    // Stored as a pointer, so the entry must stay where it is until `ClearSpawnedObjects` has used
    // it.
    spawnedPrefabEntries.push_back(&entry);
    return &object;
}
