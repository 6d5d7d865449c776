/*
 * Places bottles at spawn points drawn without replacement. The list of unused points holds
 * indices into `spawnPoints`: each bottle takes one out, and `CreateBottle` refills the list once
 * it runs dry. `Initialize` drops what is left of an earlier round and starts a new one.
 */
#include "modes/fortress/bottle_creator.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"

void BottleCreator::Initialize() {
    if (!CanCreateBottle()) return;
    unusedSpawnPointIndices.clear();
    RefillUnusedSpawnPoints();

    // Capped so that the opening bottles never share a point: 3 wanted with 2 usable points gives
    // 2.
    const int count = std::min(bottleNumberAtSameTime, static_cast<int>(unusedSpawnPointIndices.size()));
    for (int i = 0; i < count; ++i) {
        // The list was just filled in ascending order, so while the first point is set, its index
        // is at position 0.
        if (i == 0 && spawnPoints.front()) {
            UseSpawnPoint(0);
        } else {
            CreateBottle();
        }
    }
}

void BottleCreator::CreateBottle() {
    if (!CanCreateBottle()) return;
    if (unusedSpawnPointIndices.empty()) RefillUnusedSpawnPoints();
    // Still empty after a refill when every spawn point handle is null.
    if (!unusedSpawnPointIndices.empty()) UseSpawnPoint(Rng().Index(unusedSpawnPointIndices.size()));
}

bool BottleCreator::CanCreateBottle() const {
    if (!prefab) {
        Log::Warning("BottleCreator needs a PrefabsSO reference.");
    } else if (prefabName.empty()) {
        Log::Warning("BottleCreator needs a prefab name.");
    } else if (spawnPoints.empty()) {
        Log::Warning("BottleCreator needs at least one spawn point.");
    } else {
        return true;
    }
    return false;
}

void BottleCreator::RefillUnusedSpawnPoints() {
    for (int i = 0; i < std::ssize(spawnPoints); ++i) {
        if (spawnPoints[i]) unusedSpawnPointIndices.push_back(i);
    }
}

// `unusedIndex` is a position in the unused list, not in `spawnPoints`: with {0, 2, 3}, position 1
// uses point 2 and leaves {0, 3}.
void BottleCreator::UseSpawnPoint(int unusedIndex) {
    const int point = unusedSpawnPointIndices[unusedIndex];
    unusedSpawnPointIndices.erase(unusedSpawnPointIndices.begin() + unusedIndex);
    CreateBottleAt(spawnPoints[point]);
}

void BottleCreator::CreateBottleAt(Handle<Node> point) const {
    if (point) prefab->GetPrefab(prefabName).Create(point->Position(), Euler(0, Rng().Range(0.0f, 360.0f), 0));
}
