/*
 * Hands each new enemy a first fortress from this spawner's list, or the last resort if the list
 * is empty, and its mover sets off from there.
 */
#include "modes/fortress/enemy_spawner.h"

#include "modes/fortress/enemy_init.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/no_repeat_pick.h"

void EnemySpawner::SetNextFortresses(Fortresses fortresses, Handle<Fortress> lastResort) {
    nextFortresses = std::move(fortresses);
    lastResortFortress = lastResort;
}

Handle<Fortress> EnemySpawner::GetNextFortress() {
    return nextFortresses.empty() ? lastResortFortress : PickWithoutRepeat(nextFortresses, lastFortressIndex);
}

void EnemySpawner::InitializeEnemy(Handle<Node> newEnemy) {
    if (!newEnemy) return;
    // Added only when the prefab lacks one, so that the enemy is not registered twice.
    if (!newEnemy->Find<EnemyInit>()) newEnemy->Add<EnemyInit>();
    if (const auto mover = newEnemy->Find<EnemyPathfindingMoverFortress>()) mover->Initialize(GetNextFortress());
}
