/*
 * Looks templates up through a map from names to entries of `prefabs`. The map is built at the
 * first lookup or by `Initialize`, and adding a template discards it, so the next lookup sees the
 * new entry.
 */
#include "foundation/prefabs/prefabs_so.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/resources.h"

GamePrefab& PrefabsSO::Add(const std::string& prefabName, Template build, Pooling pooling) {
    Service<Resources>().Register(prefabName, std::move(build));
    prefabsDic.reset();
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // stay valid.
    GamePrefab& entry = prefabs.emplace_back();
    entry.name = entry.prefabName = prefabName;
    entry.usePool = pooling == Pooling::On;
    return entry;
}

void PrefabsSO::Initialize() {
    CreateDictionary();
    ResetLists(true);
}

void PrefabsSO::CreateDictionary() {
    prefabsDic.emplace();
    for (GamePrefab& entry : prefabs) {
        // Entries with an empty name are skipped, and `emplace` leaves the first of two equal
        // names in place.
        if (entry.name.empty() || prefabsDic->emplace(entry.name, &entry).second) continue;
        Log::Warning("Duplicate prefab name '{}' in '{}'. The first entry will be used.", entry.name, name);
    }
}

GamePrefab& PrefabsSO::GetPrefab(std::string_view prefabName) {
    if (!prefabsDic) CreateDictionary();
    const auto entry = prefabsDic->find(prefabName);
    if (entry == prefabsDic->end()) throw std::out_of_range(fmt::format("We don't have: \"{}\"", prefabName));
    return *entry->second;
}

void PrefabsSO::ResetLists(bool fullReset) {
    for (GamePrefab& entry : prefabs) entry.ResetList(fullReset);
}
