/*
 * Stands copies of a template evenly round the node and tracks them in one list of handles,
 * through which they are later moved or removed. Spawning clears the previous ring first, even
 * when the settings then allow no new one.
 */
#include "modes/fortress/circle_spawner.h"

#include "engine/core/log.h"

void CircleSpawner::SpawnInCircle() {
    RemoveAllSpawned();
    if (!prefabToSpawn) return Log::Warning("No prefab assigned to spawn!");
    if (numberOfObjects <= 0) return;

    for (int i = 0; i < numberOfObjects; ++i) {
        // In radians from the x axis: 10 objects stand 36 degrees apart.
        const float angle = 2 * pi * i / numberOfObjects;
        const Vec3 offset = Vec3{std::cos(angle), 0, std::sin(angle)} * radius;
        Node& object = GetNode().Instantiate(fmt::format("{}_{}", prefabName, i), prefabToSpawn);
        object.SetPose(GetNode().Position() + offset, rotateToCenter ? LookRotation(-offset) : Quat{});
        spawnedObjects.emplace_back(object);
    }
    Log::Info("Spawned {} objects in a circle.", spawnedObjects.size());
}

void CircleSpawner::RemoveAllSpawned() {
    if (spawnedObjects.empty()) return;
    for (; !spawnedObjects.empty(); spawnedObjects.pop_back()) {
        // A copy destroyed elsewhere leaves an empty handle, which is just dropped.
        if (spawnedObjects.back()) spawnedObjects.back()->DestroyNow();
    }
    Log::Info("Removed all spawned objects.");
}

void CircleSpawner::MoveObjects() {
    std::erase(spawnedObjects, Handle<Node>{});
    for (const auto& object : spawnedObjects) {
        const Vec3 inward = GetNode().Position() - object->Position();
        // The cap stops a copy at the center: 2 units away with a `moveDistance` of 3, it moves 2.
        // A negative distance passes through the cap unchanged.
        object->SetPosition(object->Position() + Normalized(inward) * std::min(moveDistance, Length(inward)));
    }
    Log::Info("Moved {} spawned objects {} units toward the center.", spawnedObjects.size(), moveDistance);
}
