#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_types.h"
#include "modes/tank/world/tank_encounter_director.h"

class PrefabsSO;

namespace Tulvarin::TankMode {

class TankEnemy;

/// Makes the endless road: every frame of play it has the scenery laid ahead of the tank, then peoples the road. Men
/// on foot come in squads on timers, and hazard rows, each one encounter planned by the director, come at growing
/// gaps. Both grow harder with the encounter pressure, which rises with the distance driven, faster for a tank with
/// many upgrades bought, and caps on the living enemies keep the road from flooding. With `progressiveEncounters` off
/// it runs a plainer scheme of timers and rows, without pressure or caps.
class TankLevelSpawner final : public Component, public ITankRoad {
public:
    static constexpr float enemyTankHalfWidth = 1.2f;  // metres across the road, kept inside the lane
    static constexpr float manHalfWidth = 0.3f;
    static constexpr float mineHalfWidth = 1.45f;
    static constexpr float fortressHalfWidth = 1.8f;

    // Distances are metres along the road, times seconds.
    PrefabsSO* prefab = nullptr;   // every enemy and mine comes from it
    Handle<ITankScenery> scenery;  // optional: without it the road is not laid
    bool spawningEnabled = true;   // off: the road is still laid, but nobody comes
    float spawnAhead = 115;
    float difficultySpawnRatePerStep = 0.18f;
    bool progressiveEncounters = true;
    float fullPressureAfterSeconds = 180;  // of driving at the reference speed
    float referenceForwardSpeed = 8;       // metres a second
    float fortressFirstDelay = 0;          // at the reference speed
    int maximumTanksPerGroup = 4;
    int maximumBazookasPerGroup = 3;
    int maxActiveInfantry = 12;
    int maxActiveBazookas = 12;
    int maxActiveTanks = 10;
    int maxActiveFortresses = 3;
    int maxActiveEnemies = 52;
    float upgradeRampAccelerationPercentPerLevel = 1;  // of pressure ramp, for each upgrade level bought
    float maxUpgradeRampMultiplier = 3;

    bool soldiersEnabled = true;
    std::string soldierPrefab = "Tank Soldier";
    float soldierInterval = 4;
    float soldierFirstDelay = 2.5f;
    float soldierExtraAhead = 0;
    float soldierMaxXOffset = 0.65f;  // largest sideways offset within the lane
    Vec2 soldierZOffset{-4, 4};       // along the road, in the plain scheme
    Vec2 soldierSpeedMultiplier{0.85f, 1.15f};

    bool bazookasEnabled = true;
    std::string bazookaPrefab = "Tank Bazooka";
    float bazookaInterval = 6;
    float bazookaFirstDelay = 5;
    float bazookaExtraAhead = 8;
    float bazookaMaxXOffset = 0.5f;
    Vec2 bazookaZOffset{-3, 3};
    Vec2 bazookaSpeedMultiplier{0.9f, 1.1f};

    bool enemyTanksEnabled = true;
    std::string enemyTankPrefab = "Tank Enemy";
    float tankInterval = 13;  // also sets how often planned encounters bring armour
    float tankFirstDelay = 0;
    float tankExtraAhead = 15;  // plain scheme
    float tankMaxXOffset = 0.35f;
    Vec2 tankZOffset{-3, 3};  // plain scheme
    Vec2 tankSpeedMultiplier{0.9f, 1.1f};
    float tankPatrolChance = 0.5f;

    float firstHazardDistance = 65;
    float minimumHazardRowGap = 45;
    float reactionTime = 2.5f;
    float hazardExtraSafetyGap = 12;
    Vec2 extraHazardRowSpacing{0, 8};  // drawn between rows

    bool minesEnabled = true;
    std::string minePrefab = "Tank Mine";
    float mineLaneFillChance = 1;
    int maxMinesPerRow = 0;  // 0 or less: no limit
    float mineMaxXOffset = 0.3f;
    float mineMaxZOffset = 1;

    bool fortressesEnabled = true;
    std::string fortressPrefab = "Tank Fortress";
    int fortressEveryRows = 3;     // 0 or less: no fortress
    float fortressMaxXOffset = 0;  // plain scheme

    /// None: each match plans from a seed of its own, so no two play alike. Set, a replay plans the same road.
    std::optional<std::int32_t> directorSeed;

    /// Once a match, before play.
    void Initialize(TankGameplayManager& manager) override;

    /// Places and readies one enemy `ahead` metres before the tank, facing it.
    TankEnemy& SpawnEnemy(const std::string& key, int lane, float ahead, TankEnemyMotion motion);
    /// Men on foot in neighbouring lanes, staggered; stops at the first that a cap refuses.
    void SpawnSquad(TankEnemyKind kind, int count);
    void SpawnHazardRow(float distance);
    /// The director's next encounter, placed at that road distance.
    void SpawnEncounter(float distance);
    void UpdateEncounters();
    /// A random sideways offset that keeps something of that half width inside its lane.
    float LaneOffset(int lane, float requestedOffset, float halfWidth) const;
    void CountPopulation();
    bool CanSpawn(TankEnemyKind kind) const;

    /// 0 to 2, from the distance driven this match.
    float EncounterPressure() const;
    /// The pressure that far down the road from the start.
    float PressureAtDistance(float distance) const;
    static float CalculateUpgradeRampMultiplier(int levels, float percentPerLevel, float maximum);
    /// What the tank covers while its driver reacts and crosses the whole road, and a margin.
    float HazardRowGap() const;

    Handle<TankGameplayManager> Game() const { return game; }
    int PurchasedUpgradeLevels() const { return purchasedUpgradeLevels; }
    float UpgradeRampMultiplier() const { return upgradeRampMultiplier; }
    int LastSafeLane() const { return lastSafeLane; }
    float LastHazardDistance() const { return lastHazardDistance; }
    /// The road distance of the next hazard row.
    float NextRow() const { return nextRow; }

protected:
    void OnFrame() override;

private:
    float DifficultyFactor() const;
    TankEncounterDirector::Row PlanRow(float distance, float pressure) const;
    void PlaceMine(int lane, float distance);
    void PlaceFortress(int lane, Vec3 at, float pressure, bool progressive);
    void SpawnPlannedEnemy(const TankEncounterDirector::Slot& slot, const TankEncounterDirector::Plan& plan,
                           float distance, float pressure, int heavy);
    void UpdateSimpleScheme();
    void SpawnSimpleRow(float distance);
    void SpawnSimpleMines(int safeLane, float distance);

    Handle<TankGameplayManager> game;
    std::optional<TankEncounterDirector> director;
    float startDistance = 0;
    std::array<int, tankEnemyKindCount> population{};
    float nextRow = 0;
    float soldierTimer = 0;
    float bazookaTimer = 0;
    float tankTimer = 0;
    int row = 0;
    int previousSafeLane = 0;
    int purchasedUpgradeLevels = 0;
    float upgradeRampMultiplier = 1;
    int lastSafeLane = 0;
    float lastHazardDistance = 0;
};

}  // namespace Tulvarin::TankMode
