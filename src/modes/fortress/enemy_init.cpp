/*
 * Puts the enemy in the spawner manager's register once, takes it out on destruction, and passes
 * the end of the round on to its mover.
 */
#include "modes/fortress/enemy_init.h"

#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/spawner_manager.h"

void EnemyInit::StopForGameEnd() {
    if (mover) mover->StopForGameEnd();
}

void EnemyInit::OnWake() {
    if (!mover) mover = GetNode().Find<EnemyPathfindingMoverFortress>();
    Register();  // the round may end before its first frame
}

void EnemyInit::OnDestroy() {
    if (isRegistered && SpawnerManager::Instance) SpawnerManager::Instance->UnregisterEnemy(this);
}

void EnemyInit::Register() {
    // Both OnWake() and OnFirstFrame() come here, so the flag prevents a second entry.
    if (isRegistered || !SpawnerManager::Instance) return;
    SpawnerManager::Instance->RegisterEnemy(this);
    isRegistered = true;
}
