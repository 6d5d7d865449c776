#pragma once

#include "modes/fortress/create_fortress_holders.h"

class ExplosiveBarrel;

/// Stands explosive barrels beside the arena's fortresses, and a new one for each that blows up.
class CreateEffectiveObjects final : public Component {
public:
    Handle<CreateFortressHolders> fortressHolder;
    PrefabsSO* prefab = nullptr;
    std::string explosiveBarrel;
    int explosiveBarrelNumber = 0;  // at a time

    /// Acts once, on the fortresses that stand by then.
    void Initialize();

private:
    struct SpawnPoint {
        Handle<Node> point;
        Handle<ExplosiveBarrel> barrel;  // none: free
    };

    void CollectSpawnPoints();
    bool SpawnAtRandomAvailablePoint();
    void OnBarrelReleased(ExplosiveBarrel& barrel);

    std::vector<SpawnPoint> spawnPoints;
    bool initialized = false;
};
