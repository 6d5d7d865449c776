/*
 * Holds a fortress round at a chosen number of living enemies. KeepCrowd puts a CrowdKeeper on the
 * spawner manager's node and sets its size; from then on the keeper stops the waves on each frame,
 * adds an enemy if CountLivingEnemies falls short, and restores the hero.
 */
#include "drive/crowd.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "engine/scene/world.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/enemy_spawner.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/spawner_manager.h"

namespace {

class CrowdKeeper final : public Component {
public:
    int size = 0;

protected:
    void OnFrame() override {
        SpawnerManager& waves = *SpawnerManager::Instance;
        waves.StopSpawning();
        // At most one enemy is added a frame, so a crowd of 40 takes at least 40 frames to gather.
        // A surplus is not removed: after a smaller size is set, the crowd shrinks only as enemies
        // die.
        if (CountLivingEnemies() < size) Spawn(*Rng().Pick(waves.GetCurrentSpawners()));

        Node& hero = *GameplayManager::Instance->HeroT();
        hero.Get<HeroHealth>().health = 1000;
        if (auto& magazine = hero.Get<HeroMagazine>(); magazine.MagazineNumber() <= 2) magazine.AddMagazineFromScore(5);
    }

private:
    static void Spawn(EnemySpawner& spawner) {
        constexpr std::array kinds{enemies::weak, enemies::normal, enemies::hard};
        if (spawner.NextFortresses().empty()) return;  // the round has yet to link its paths
        const Node& door = *spawner.SpawnPoint();
        spawner.InitializeEnemy(Data().prefabs.GetPrefab(Rng().Pick(kinds)).Create(door.Position(), door.Rotation()));
    }
};

}  // namespace

void KeepCrowd(int enemies) {
    if (!SpawnerManager::Instance || !GameplayManager::Instance->HasStarted()) {
        throw std::runtime_error("No fortress round is being played.");
    }
    // A later call finds the keeper already there and just changes its size.
    Node& node = SpawnerManager::Instance->GetNode();
    (node.Find<CrowdKeeper>() ? node.Get<CrowdKeeper>() : node.Add<CrowdKeeper>()).size = enemies;
}

int CountLivingEnemies() {
    const auto isAlive = [](const EnemyPathfindingMoverFortress* enemy) { return !enemy->IsDead(); };
    return static_cast<int>(std::ranges::count_if(EnemyPathfindingMoverFortress::ActiveMovers(), isAlive));
}
