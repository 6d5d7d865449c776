#include "foundation/save/entity_manager.h"

#include "engine/scene/world.h"

void EntityManagerSO::Initialize() {
    prefabEntity->Initialize();
    SaveEntity->Initialize();
    for (IStartable* asset : startInGameStart) asset->Initialize();
}

void EntityManager::OnWake() {
    if (instance) return DestroyNow();
    instance = this;
    GetNode().KeepAcrossScenes();

    constexpr double launchWindow = 1;  // seconds of game time; one that wakes later is not part of a launch
    if (Time().Now() < launchWindow) entities->Initialize();
}
