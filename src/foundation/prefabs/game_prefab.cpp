/*
 * Makes objects from one template and takes them back. With a pool, a released object is switched
 * off and listed as available, and the next creation tries that list before instantiating; a
 * reused object is still in the list of all objects, so it is not added again.
 */
#include "foundation/prefabs/game_prefab.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/resources.h"

Node& GamePrefab::Create(Vec3 position, Quat rotation) {
    if (Node* reused = usePool ? TakeAvailable() : nullptr) {
        reused->SetPose(position, rotation);
        reused->SetActive(true);
        return *reused;
    }
    std::erase(allObjects, Handle<Node>{});
    Node& object = World::Current().Instantiate(prefabName, Service<Resources>().Load(prefabName), position, rotation);
    allObjects.emplace_back(object);
    return object;
}

Node& GamePrefab::Create(Node& parent) {
    Node& object = Create(parent.Position(), parent.Rotation());
    object.SetParent(&parent, /*keepWorldPose=*/false);
    return object;
}

Node* GamePrefab::TakeAvailable() {
    while (!availableObjects.empty()) {
        Node* object = availableObjects.back().Get();
        availableObjects.pop_back();
        // Handles whose object is gone or has been activated again are dropped on the way.
        if (object && !object->IsActiveSelf()) return object;
    }
    return nullptr;
}

void GamePrefab::Destroy(Handle<Node> object) {
    if (!object) return;
    if (usePool) {
        object->SetActive(false);
        // An object released twice must not be listed twice.
        if (std::ranges::count(availableObjects, object) == 0) availableObjects.push_back(object);
    } else {
        std::erase(allObjects, object);
        std::erase(availableObjects, object);
        object->Destroy();
    }
}

void GamePrefab::ResetList(bool full) {
    if (full) {
        availableObjects.clear();
        for (const auto& object : std::exchange(allObjects, {})) {
            if (object) object->Destroy();
        }
    } else if (destroyAllInLevelChange) {
        // Walks a copy, because without a pool `Destroy` erases from `allObjects` during the loop.
        for (const auto& object : std::vector(allObjects)) Destroy(object);
    }
}
