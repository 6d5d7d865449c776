#pragma once

#include "engine/scene/node.h"

class PrefabsSO;

/// Keeps a few bottles standing. Every spawn point is used once before any is used again.
class BottleCreator : public Component {
public:
    static inline Handle<BottleCreator> Instance;

    PrefabsSO* prefab = nullptr;
    std::string prefabName;
    std::vector<Handle<Node>> spawnPoints;  // the first bottle always stands on the first
    int bottleNumberAtSameTime = 3;

    void Initialize();
    void CreateBottle();

protected:
    void OnWake() override { Instance = this; }

private:
    bool CanCreateBottle() const;
    void RefillUnusedSpawnPoints();
    void UseSpawnPoint(int unusedIndex);
    void CreateBottleAt(Handle<Node> point) const;

    std::vector<int> unusedSpawnPointIndices;
};
