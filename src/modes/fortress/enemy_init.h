#pragma once

#include "engine/scene/component.h"

class EnemyPathfindingMoverFortress;

/// Keeps an enemy in the `SpawnerManager`'s register, so that the end of the round reaches it.
class EnemyInit final : public Component {
public:
    Handle<EnemyPathfindingMoverFortress> mover;  // the one on this node unless set

    void StopForGameEnd();

protected:
    void OnWake() override;
    void OnFirstFrame() override { Register(); }  // for one that woke before the manager
    void OnDestroy() override;

private:
    void Register();

    bool isRegistered = false;
};
