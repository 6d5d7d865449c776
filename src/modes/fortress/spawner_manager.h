#pragma once

#include <optional>

#include "foundation/save/game_level_settings_so.h"
#include "modes/fortress/enemy_init.h"
#include "modes/fortress/fortress_path_network_builder.h"

class IntSO;

/// Lets enemies into the arena one at a time: ever stronger ones, ever faster.
class SpawnerManager final : public Component {
public:
    using Spawners = std::vector<Handle<EnemySpawner>>;
    /// Each row bounds one delay, in seconds. The last row repeats.
    using Delays = std::vector<Vec2>;
    using Names = std::vector<std::string>;

    static inline Handle<SpawnerManager> Instance;

    Handle<FortressPathNetworkBuilder> pathNetworkBuilder;
    PrefabsSO* prefab = nullptr;

    // One of each for every attack sector.
    Spawners n60spawners, n120spawners, n180spawners, n360spawners;
    Fortresses n60Ends, n120Ends, n180Ends, n360Ends;
    Delays minMaxN60Delays, minMaxN120Delays, minMaxN180Delays, minMaxN360Delays;

    // For each group: its templates, its weight at the start and its gain, and a factor on the delay that follows.
    Names weakEnemies, normalEnemies, hardEnemies;
    float weakPercent = 60, normalPercent = 30, hardPercent = 10;
    float weakPercentAdderPerSecond = 0, normalPercentAdderPerSecond = 0.05f, hardPercentAdderPerSecond = 0.03f;
    float weakDelayMultiplier = 1, normalDelayMultiplier = 1.1f, hardDelayMultiplier = 1.2f;

    float delayDecreasePercentOverMinute = 5;  // from when the last row is in use
    std::vector<const IntSO*> updates;         // the player's upgrade levels
    float delayDecreasePercentForEachUpgrade = 0.2f;

    /// Readies a round: switches on the sector's end fortresses and has the network linked.
    void Initialize(GameDifficultyType gameType);
    void StartGame();
    void StopSpawning();
    /// Also stops every enemy.
    void StopAll();
    const Spawners& GetCurrentSpawners() const;

    void RegisterEnemy(Handle<EnemyInit> enemy);
    void UnregisterEnemy(Handle<EnemyInit> enemy) { std::erase(spawnedEnemies, enemy); }

    /// The index of the group that a draw from [0, 1] falls on: never one without weight, and none if all are.
    static std::optional<std::size_t> PickGroup(std::span<const float> weights, float draw);

protected:
    void OnWake() override;

private:
    struct EnemySelection {
        std::string PrefabName;  // empty: no enemy
        float DelayMultiplier = 1;
    };

    const Delays& GetCurrentDelays() const;
    void ActivateCurrentEnds() const;

    Routine Spawning();
    Handle<EnemySpawner> GetNextSpawner();
    void RefillSpawnerPool();
    EnemySelection GetEnemySelection() const;
    static EnemySelection SelectEnemy(const Names& enemies, float delayMultiplier);

    float GetNextDelay();
    float GetTimeDelayDecreasePercent() const;
    float CalculateUpgradeDelayDecreasePercent() const;

    GameDifficultyType currentGameType = GameDifficultyType::Easy;
    std::vector<Handle<EnemyInit>> spawnedEnemies;
    Spawners availableSpawners;  // shuffled; each is used once before the pool is refilled
    RoutineHandle spawningRoutine;
    std::size_t delayIndex = 0;
    double spawningStartedAt = 0;
    std::optional<double> lastDelayRangeStartedAt;
    float upgradeDelayDecreasePercent = 0;
};
