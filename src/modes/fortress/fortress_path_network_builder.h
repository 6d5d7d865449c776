#pragma once

#include "modes/fortress/enemy_spawner.h"

/// Links the active spawners and fortresses below its node to fortresses nearer to that node, the network's centre.
class FortressPathNetworkBuilder final : public Component {
public:
    float maxAngle = 45;  // degrees off the straight line to the centre
    float maxDistanceToNextFortress = 5;
    float maxDistanceToEnd = 20;
    float maxDistanceFromSpawner = 12;

    void BuildPathNetwork();

private:
    void FindNodes();
    void Link(Fortress& fortress) const;
    void Link(EnemySpawner& spawner) const;

    bool IsNearerToCenter(const Fortress& candidate, Vec3 from) const;
    bool IsAhead(const Fortress& candidate, Vec3 from) const;
    /// For a node with nothing ahead: the nearest fortress that is nearer the centre, else the nearest end fortress.
    Handle<Fortress> FindLastResort(Vec3 from) const;
    Handle<Fortress> FindNearest(Vec3 from, const std::function<bool(const Fortress&)>& qualifies) const;

    Fortresses allFortresses;
    std::vector<Handle<EnemySpawner>> allSpawners;
};
