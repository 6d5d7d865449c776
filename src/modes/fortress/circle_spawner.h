#pragma once

#include "engine/scene/node.h"

/// A tool for building scenes: stands copies of a template in a circle round its node.
class CircleSpawner final : public Component {
public:
    Template prefabToSpawn;
    std::string prefabName = "Object";  // the copies are named after it
    float radius = 5;
    int numberOfObjects = 10;
    bool rotateToCenter = true;
    float moveDistance = 0;  // for `MoveObjects`; negative moves outward

    /// Replaces the copies that stand.
    void SpawnInCircle();
    void RemoveAllSpawned();
    void MoveObjects();

private:
    std::vector<Handle<Node>> spawnedObjects;
};
