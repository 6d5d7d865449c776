#pragma once

#include "engine/scene/component.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/save/save_so.h"

/// What has to be started at launch.
struct EntityManagerSO {
    PrefabsSO* prefabEntity = nullptr;
    SaveSO* SaveEntity = nullptr;
    /// Started last, in order. The save asset does not belong here, or every launch counts twice.
    std::vector<IStartable*> startInGameStart;

    void Initialize();
};

/// The bootstrap. It must stand in the first scene, and lives for the whole run.
class EntityManager : public Component {
public:
    EntityManagerSO* entities = nullptr;

    static Handle<EntityManager> Instance() { return instance; }
    EntityManagerSO* Entities() const { return entities; }

protected:
    void OnWake() override;

private:
    static inline Handle<EntityManager> instance;
};
