#pragma once

#include "modes/fortress/fortress.h"

/// A place where enemies enter the arena.
class EnemySpawner final : public Component {
public:
    Handle<PathPoint> pathPoint;

    Handle<Node> SpawnPoint() const { return pathPoint ? pathPoint->t : nullptr; }
    const Fortresses& NextFortresses() const { return nextFortresses; }
    /// Enemies go to `lastResort` when the list is empty.
    void SetNextFortresses(Fortresses fortresses, Handle<Fortress> lastResort = {});
    Handle<Fortress> GetNextFortress();

    /// Sends a new enemy on its way.
    void InitializeEnemy(Handle<Node> newEnemy);

private:
    Fortresses nextFortresses;
    Handle<Fortress> lastResortFortress;
    int lastFortressIndex = 0;
};
