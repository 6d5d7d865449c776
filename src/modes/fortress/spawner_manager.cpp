/*
 * Sends out enemies in a routine that takes a spawner from a shuffled pool, draws an enemy group
 * by weight, creates the enemy and waits for a delay. Initialize comes before StartGame: it sets
 * the game type, which selects the spawners, delays and fortresses, and it rewinds the delay rows.
 * The weights shift with the time since the start, and the delays shrink with upgrades and with
 * the time spent on the last row.
 */
#include "modes/fortress/spawner_manager.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "modes/fortress/attack_sector.h"

namespace {

constexpr float shortestDelay = 0.1f;  // seconds, before the reductions
constexpr float maxDelayDecreasePercent = 99;

void SetFortressesActive(const Fortresses& fortresses, bool active) {
    for (const auto& fortress : fortresses) {
        if (fortress) fortress->GetNode().SetActive(active);
    }
}

float GetCurrentEnemyWeight(const SpawnerManager::Names& enemies, float basePercent, float percentAdderPerSecond,
                            float elapsedSeconds) {
    // A base of 60 that changes by -0.5 a second is 10 after 100 seconds and stays at 0 from 120
    // on. An empty list weighs nothing, so it is not drawn.
    return enemies.empty() ? 0 : std::max(0.0f, basePercent + percentAdderPerSecond * elapsedSeconds);
}

float SecondsSince(double moment) {
    return static_cast<float>(std::max(0.0, Time().Now() - moment));
}

}  // namespace

void SpawnerManager::Initialize(GameDifficultyType gameType) {
    StopSpawning();
    currentGameType = gameType;
    delayIndex = 0;
    spawningStartedAt = 0;
    lastDelayRangeStartedAt.reset();
    // Worked out once here, so an upgrade bought later counts from the next Initialize.
    upgradeDelayDecreasePercent = CalculateUpgradeDelayDecreasePercent();
    ActivateCurrentEnds();
    if (pathNetworkBuilder) pathNetworkBuilder->BuildPathNetwork();
}

void SpawnerManager::StartGame() {
    // A second call while the routine runs changes nothing, so there are not two streams of
    // enemies.
    if (spawningRoutine.IsRunning() || GetCurrentSpawners().empty() || GetCurrentDelays().empty()) return;
    spawningStartedAt = Time().Now();
    lastDelayRangeStartedAt.reset();
    spawningRoutine = StartRoutine(Spawning());
}

void SpawnerManager::StopSpawning() {
    std::exchange(spawningRoutine, {}).Stop();
    // The pool may hold spawners of the present game type, which must not be left for the next
    // one.
    availableSpawners.clear();
}

void SpawnerManager::StopAll() {
    StopSpawning();
    // Handles of enemies that no longer exist equal an empty one. They go first because the loop
    // below follows each handle unchecked.
    std::erase(spawnedEnemies, Handle<EnemyInit>{});
    for (auto enemy = spawnedEnemies.rbegin(); enemy != spawnedEnemies.rend(); ++enemy) (*enemy)->StopForGameEnd();
}

void SpawnerManager::RegisterEnemy(Handle<EnemyInit> enemy) {
    if (enemy && std::ranges::count(spawnedEnemies, enemy) == 0) spawnedEnemies.push_back(enemy);
}

// Weights of 60, 30 and 10 with a draw of 0.7 give a roll of 70. The first group takes off 60, and
// the 10 that is left falls within the 30 of the second. Nothing is picked when no weight is above
// 0.
std::optional<std::size_t> SpawnerManager::PickGroup(std::span<const float> weights, float draw) {
    float sum = 0;
    for (const float weight : weights) sum += weight;

    float roll = sum * draw;
    std::optional<std::size_t> picked;
    for (std::size_t group = 0; group < weights.size(); ++group) {
        if (weights[group] <= 0) continue;
        // Set before the test, so that if rounding leaves the roll beyond the last weight, the
        // last group with a weight is still picked.
        picked = group;
        if (roll < weights[group]) break;
        roll -= weights[group];
    }
    return picked;
}

void SpawnerManager::OnWake() {
    Instance = this;
    SetFortressesActive(n360Ends, false);
}

const SpawnerManager::Spawners& SpawnerManager::GetCurrentSpawners() const {
    return ForSector(currentGameType, n60spawners, n120spawners, n180spawners, n360spawners);
}

const SpawnerManager::Delays& SpawnerManager::GetCurrentDelays() const {
    return ForSector(currentGameType, minMaxN60Delays, minMaxN120Delays, minMaxN180Delays, minMaxN360Delays);
}

void SpawnerManager::ActivateCurrentEnds() const {
    // Switched off before the current ones go on. In the reverse order the 360 type would end with
    // its own fortresses off.
    SetFortressesActive(n360Ends, false);
    SetFortressesActive(ForSector(currentGameType, n60Ends, n120Ends, n180Ends, n360Ends), true);
}

Routine SpawnerManager::Spawning() {
    while (true) {
        const Handle<EnemySpawner> spawner = GetNextSpawner();
        const EnemySelection selection = GetEnemySelection();
        const Handle<Node> point = spawner ? spawner->SpawnPoint() : nullptr;
        // Ends the spawning for good rather than trying again; StartGame can then start a new
        // routine.
        if (!point || selection.PrefabName.empty() || !prefab) co_return;

        spawner->InitializeEnemy(prefab->GetPrefab(selection.PrefabName).Create(point->Position(), point->Rotation()));
        co_await Seconds(GetNextDelay() * selection.DelayMultiplier);
    }
}

Handle<EnemySpawner> SpawnerManager::GetNextSpawner() {
    // The pool is refilled when it has run out, so each spawner has its turn before one comes
    // round again.
    if (availableSpawners.empty()) RefillSpawnerPool();
    if (availableSpawners.empty()) return {};
    const Handle<EnemySpawner> spawner = availableSpawners.back();
    availableSpawners.pop_back();
    return spawner;
}

void SpawnerManager::RefillSpawnerPool() {
    for (const auto& spawner : GetCurrentSpawners()) {
        // A spawner listed twice goes in once, and so gets no extra turns.
        if (spawner && std::ranges::count(availableSpawners, spawner) == 0) availableSpawners.push_back(spawner);
    }
    Rng().Shuffle(availableSpawners);
}

SpawnerManager::EnemySelection SpawnerManager::GetEnemySelection() const {
    const float elapsed = SecondsSince(spawningStartedAt);
    const std::array weights{GetCurrentEnemyWeight(weakEnemies, weakPercent, weakPercentAdderPerSecond, elapsed),
                             GetCurrentEnemyWeight(normalEnemies, normalPercent, normalPercentAdderPerSecond, elapsed),
                             GetCurrentEnemyWeight(hardEnemies, hardPercent, hardPercentAdderPerSecond, elapsed)};
    // These arrays and the weights share one order, because the index from PickGroup is used in
    // each.
    const std::array groups{&weakEnemies, &normalEnemies, &hardEnemies};
    const std::array delayMultipliers{weakDelayMultiplier, normalDelayMultiplier, hardDelayMultiplier};

    const auto group = PickGroup(weights, Rng().Value());
    return group ? SelectEnemy(*groups[*group], delayMultipliers[*group]) : EnemySelection{};
}

SpawnerManager::EnemySelection SpawnerManager::SelectEnemy(const Names& enemies, float delayMultiplier) {
    // The list has an entry here, since an empty one has a weight of 0 and PickGroup passes over
    // it.
    return {Rng().Pick(enemies), std::max(0.0f, delayMultiplier)};
}

float SpawnerManager::GetNextDelay() {
    const Delays& rows = GetCurrentDelays();
    if (rows.empty()) return 0;
    // One row for each spawn, then the last for good: three rows are used as 0, 1, 2, 2, 2.
    const std::size_t row = std::min(delayIndex++, rows.size() - 1);
    // The clock for the gradual decrease starts at the first use of the last row, which with a
    // single row is the first spawn.
    if (row == rows.size() - 1 && !lastDelayRangeStartedAt) lastDelayRangeStartedAt = Time().Now();

    const float drawn = Rng().Range(rows[row]);
    const float decrease = upgradeDelayDecreasePercent + GetTimeDelayDecreasePercent();
    // A draw of 2 seconds with 20 percent from upgrades and 5 from time gives 1.5. The cap of 99
    // keeps the delay above 0 however large the decreases grow.
    return std::max(shortestDelay, drawn) * (1 - Clamp(decrease, 0, maxDelayDecreasePercent) / 100);
}

float SpawnerManager::GetTimeDelayDecreasePercent() const {
    if (!lastDelayRangeStartedAt) return 0;
    // At 6 percent a minute, 90 seconds give 9.
    return std::max(0.0f, delayDecreasePercentOverMinute) * SecondsSince(*lastDelayRangeStartedAt) / 60;
}

float SpawnerManager::CalculateUpgradeDelayDecreasePercent() const {
    float levels = 0;
    for (const IntSO* level : updates) {
        if (level) levels += static_cast<float>(std::max(0, level->Value()));
    }
    // Levels of 3 and 2 at 4 percent each give 20. Unset and negative levels add nothing.
    return levels * std::max(0.0f, delayDecreasePercentForEachUpgrade);
}
