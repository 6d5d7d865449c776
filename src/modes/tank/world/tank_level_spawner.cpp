/*
 * Turns driven distance and elapsed time into enemies and mines ahead of the player's tank.
 * Initialize must run first: it sets the start distance, the director, the timers and the first
 * row, and later frames do nothing without it. Each frame of play then runs one of two schemes,
 * and both count down squad timers and release a hazard row once it comes within spawnAhead. The
 * progressive scheme gets its rows from the director and checks a shared population tally before
 * each enemy; the plain one draws everything at random. Both end in SpawnEnemy, PlaceFortress or
 * PlaceMine.
 */
#include "modes/tank/world/tank_level_spawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_upgrade_set_so.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_mine.h"

namespace Tulvarin::TankMode {

namespace {

using Threat = TankEncounterDirector::Threat;
using Family = TankEncounterDirector::Family;

constexpr float largestPressure = 2;
constexpr float shortestPressureRamp = 1;      // metres
// The quintic ease 10t^3 - 15t^4 + 6t^5 is steepest halfway, at 1.875 times its mean speed.
// Dividing by the top speed alone would make a crossing look shorter than it is.
constexpr float peakToMeanLaneSpeed = 1.875f;  // of the motor's lane change, whose path is a quintic
constexpr float shortestCrossing = 0.2f;       // seconds
constexpr float slowestLaneChange = 0.1f;      // metres a second
constexpr float laneMargin = 0.2f;             // metres kept between something and its lane's edge
constexpr float referenceTankInterval = 13;    // seconds, at which armour comes at its usual share
constexpr float shortestPlainInterval = 0.1f;  // seconds
constexpr float openingJitterLeast = 0.75f, openingJitterMost = 1.35f;
constexpr float soldierOpeningLeast = 0.5f, soldierOpeningMost = 1.5f;
constexpr float bazookaOpeningLeast = 0.6f, bazookaOpeningMost = 1.5f;
constexpr float soldierLateInterval = 0.65f;  // of the base interval, at pressure 1
constexpr float bazookaLateInterval = 0.4f;   // at pressure 1, halved again at 2
constexpr float bazookaGroupChance = 0.65f;
constexpr float squadJitterLeast = -3, squadJitterMost = 5;    // metres
constexpr float squadStaggerLeast = 4, squadStaggerMost = 10;  // metres between neighbours
// The upper end of the random factor on row gaps: 1.6 at pressure 0, falling to 1.12 at pressure
// 1.
constexpr float rowGapSpreadAtRest = 1.6f, rowGapSpreadNarrowing = 0.48f;

/// Uniform between the smaller and the larger component, from the shared generator.
float RandomRange(Vec2 range) {
    // Sorting the components lets a range be entered in either order.
    return Lerp(std::min(range.x, range.y), std::max(range.x, range.y), Rng().Value());
}

bool IsHeavy(const TankEncounterDirector::Slot& slot) {
    return slot.threat == Threat::Tank || slot.threat == Threat::Fortress;
}

}  // namespace

void TankLevelSpawner::Initialize(TankGameplayManager& manager) {
    game = manager;
    purchasedUpgradeLevels = manager.upgrades ? manager.upgrades->TotalPurchasedLevels() : 0;
    upgradeRampMultiplier = CalculateUpgradeRampMultiplier(
        purchasedUpgradeLevels, upgradeRampAccelerationPercentPerLevel, maxUpgradeRampMultiplier);

    const TankMotor& motor = *manager.motor;
    // Pressure and first delays are measured from here, so a motor that doesn't start at zero
    // doesn't begin the match partway up the ramp.
    startDistance = motor.Distance();
    director.emplace(directorSeed ? *directorSeed : TankEncounterDirector::FreshSeed());
    // HazardRowGap reads the motor and lanes through game, so game must be set by now. The maximum
    // keeps the first row at least one reaction gap away even if firstHazardDistance is small.
    nextRow = motor.Distance() + std::max(firstHazardDistance, HazardRowGap());
    if (scenery) scenery->Prepare(*this);

    // The tank timer is counted down only in the plain scheme; planned encounters turn
    // tankFirstDelay into a distance in PlanRow instead.
    soldierTimer = soldierFirstDelay;
    bazookaTimer = bazookaFirstDelay;
    tankTimer = tankFirstDelay;
    if (progressiveEncounters) {
        // Varies the opening between matches: with the defaults the first soldier comes after 1.25
        // to 3.75 seconds and the first bazooka after 3 to 7.5.
        soldierTimer *= director->Range(soldierOpeningLeast, soldierOpeningMost);
        bazookaTimer *= director->Range(bazookaOpeningLeast, bazookaOpeningMost);
    }
    row = 0;
    previousSafeLane = motor.Lane();
    if (scenery) scenery->ExtendScenery();
}

void TankLevelSpawner::OnFrame() {
    if (!game || !game->IsPlaying()) return;
    if (scenery) scenery->ExtendScenery();
    if (!spawningEnabled) return;
    if (progressiveEncounters) {
        UpdateEncounters();
    } else {
        UpdateSimpleScheme();
    }
}

// With 1 percent a level and a maximum of 3, 50 levels give 1.5, while 250 would give 3.5 and are
// cut to 3. Negative levels or percentages count as zero and a maximum below 1 counts as 1, so
// upgrades can't slow the ramp.
float TankLevelSpawner::CalculateUpgradeRampMultiplier(int levels, float percentPerLevel, float maximum) {
    const float multiplier = 1 + std::max(0.0f, percentPerLevel) * static_cast<float>(std::max(0, levels)) / 100;
    return std::clamp(multiplier, 1.0f, std::max(1.0f, maximum));
}

// With the defaults the ramp is 8 * 180 = 1440 metres, so 720 metres give 0.5, or 0.75 with an
// upgrade multiplier of 1.5. The least ramp length prevents a division by zero when either setting
// is zero.
float TankLevelSpawner::PressureAtDistance(float distance) const {
    const float ramp = std::max(shortestPressureRamp, referenceForwardSpeed * fullPressureAfterSeconds);
    return std::clamp(upgradeRampMultiplier * distance / ramp, 0.0f, largestPressure);
}

float TankLevelSpawner::EncounterPressure() const {
    return PressureAtDistance(game ? game->motor->Distance() - startDistance : 0);
}

// Example: a road 8 metres wide and a lane change speed of 10 give a crossing of 1.5 seconds. At 8
// metres a second the tank covers 12 + 8 * (2.5 + 1.5) = 44, so the minimum of 45 wins; at 10 it
// covers 52.
float TankLevelSpawner::HazardRowGap() const {
    const TankMotor& motor = *game->motor;
    const float width = std::abs(game->lanes->Width());
    const float crossing =
        std::max(shortestCrossing, peakToMeanLaneSpeed * width / std::max(slowestLaneChange, motor.laneChangeSpeed));
    const float covered = hazardExtraSafetyGap + motor.forwardSpeed * (reactionTime + crossing);
    // In the plain scheme a mine may lie up to mineMaxZOffset before or behind its row, so two
    // facing rows can eat up to twice that from the gap.
    return 2 * mineMaxZOffset + std::max(minimumHazardRowGap, covered);
}

// Plain intervals are divided by this: at a step of 0.18, difficulty 2 gives 1.36 and turns 4
// seconds into about 2.9.
float TankLevelSpawner::DifficultyFactor() const {
    return 1 + std::max(0.0f, difficultySpawnRatePerStep) * static_cast<float>(game->Difficulty());
}

void TankLevelSpawner::UpdateEncounters() {
    const float pressure = EncounterPressure();
    // Group size and row spacing stop changing at pressure 1, while the squad intervals still
    // receive the full value, up to 2.
    const float p = Clamp01(pressure);
    const float k = DifficultyFactor();
    const float dt = Time().Delta();
    soldierTimer -= dt;
    bazookaTimer -= dt;

    if (soldiersEnabled && soldierTimer <= 0) {
        // The timer restarts before the caps are checked, so a refused squad waits a whole
        // interval instead of trying again every frame.
        soldierTimer = director->Interval(soldierInterval, pressure, soldierLateInterval, k);
        SpawnSquad(TankEnemyKind::Soldier, 1);
    }
    if (bazookasEnabled && bazookaTimer <= 0) {
        const float late = bazookaLateInterval / (1 + std::max(0.0f, pressure - 1));
        bazookaTimer = director->Interval(bazookaInterval, pressure, late, k);
        // With a maximum of 3, a group is one man below pressure 0.5, two from there and three
        // only at pressure 1.
        const int size = director->Chance(bazookaGroupChance)
                             ? static_cast<int>(std::floor(p * static_cast<float>(maximumBazookasPerGroup - 1))) + 1
                             : 1;
        SpawnSquad(TankEnemyKind::Bazooka, size);
    }

    const float distance = game->motor->Distance();
    // At most one row is released a frame, so a backlog, such as the first rows closer than
    // spawnAhead, is filled over successive frames.
    if (nextRow < distance + spawnAhead) {
        SpawnHazardRow(nextRow);
        const float spread = director->Range(1, rowGapSpreadAtRest - rowGapSpreadNarrowing * p);
        // The spread starts at 1 and the extra is never negative, so randomness only widens the
        // reaction gap.
        nextRow += HazardRowGap() * spread + std::max(0.0f, RandomRange(extraHazardRowSpacing));
    }
}

void TankLevelSpawner::CountPopulation() {
    TankEnemy::CountPopulation(population);
}

// Judges by the last tally, so a caller must recount first and add each enemy it creates. The caps
// are listed in the order of TankEnemyKind and must follow it. With the defaults they sum to 37,
// so the overall 52 matters only once they are raised.
bool TankLevelSpawner::CanSpawn(TankEnemyKind kind) const {
    const int total = std::accumulate(population.begin(), population.end(), 0);
    const std::array<int, tankEnemyKindCount> caps{maxActiveInfantry, maxActiveBazookas, maxActiveTanks,
                                                   maxActiveFortresses};
    const auto index = static_cast<std::size_t>(kind);
    return total < maxActiveEnemies && population.at(index) < caps.at(index);
}

void TankLevelSpawner::SpawnSquad(TankEnemyKind kind, int count) {
    CountPopulation();
    const int lanes = game->lanes->Count();
    const int base = director->Lane(lanes);
    const bool soldiers = kind == TankEnemyKind::Soldier;
    const std::string& key = soldiers ? soldierPrefab : bazookaPrefab;
    const float extra = soldiers ? soldierExtraAhead : bazookaExtraAhead;
    // Lanes wrap round the road: with three lanes and base 2, a squad of three takes 2, 0 and 1.
    // The stagger grows with the index, so the first man has none and the third 8 to 20 metres.
    for (int i = 0; i < count && CanSpawn(kind); ++i) {
        const float jitter = director->Range(squadJitterLeast, squadJitterMost);
        const float stagger = director->Range(squadStaggerLeast, squadStaggerMost) * static_cast<float>(i);
        SpawnEnemy(key, (base + i) % lanes, spawnAhead + extra + jitter + stagger, TankEnemyMotion::Forward);
        ++population.at(static_cast<std::size_t>(kind));
    }
}

// Applies no cap itself; that is left to the caller. Offsets and speeds are chosen by comparing
// the key with the prefab names, so each kind needs a name of its own.
TankEnemy& TankLevelSpawner::SpawnEnemy(const std::string& key, int lane, float ahead, TankEnemyMotion motion) {
    const bool soldier = key == soldierPrefab;
    const bool bazooka = !soldier && key == bazookaPrefab;
    const float maxOffset = soldier ? soldierMaxXOffset : bazooka ? bazookaMaxXOffset : tankMaxXOffset;
    const Vec2 speed = soldier ? soldierSpeedMultiplier : bazooka ? bazookaSpeedMultiplier : tankSpeedMultiplier;
    const float halfWidth = key == enemyTankPrefab ? enemyTankHalfWidth : manHalfWidth;

    const TankLaneLayout& lanes = *game->lanes;
    const Vec3 position =
        lanes.Point(lane, game->motor->Distance() + ahead) + lanes.Right() * LaneOffset(lane, maxOffset, halfWidth);
    auto& enemy = prefab->GetPrefab(key).Create(position, LookRotation(-lanes.Forward())).Get<TankEnemy>();
    enemy.Initialize(*game, lane, motion, std::max(0.0f, RandomRange(speed)));
    if (progressiveEncounters) {
        // Uses the pressure at the tank's present position, whereas a planned fortress gets the
        // pressure worked out for its row.
        enemy.ApplyEncounterPressure(EncounterPressure(), director->Range(openingJitterLeast, openingJitterMost));
    }
    return enemy;
}

// Allows half the distance to the nearest neighbouring lane, less the half width and margin. With
// lanes 4 metres apart an enemy tank may stray 2 - 1.2 - 0.2 = 0.6, so a request of 0.35 stands;
// at 3 metres a mine has no room and stays centred. On a single lane the gap remains infinite and
// only the request limits it.
float TankLevelSpawner::LaneOffset(int lane, float requestedOffset, float halfWidth) const {
    const TankLaneLayout& lanes = *game->lanes;
    const float side = lanes.SideOffset(lanes.Point(lane, 0));
    float gap = infinity;
    for (const int neighbour : {lane - 1, lane + 1}) {
        if (neighbour < 0 || neighbour >= lanes.Count()) continue;
        gap = std::min(gap, std::abs(lanes.SideOffset(lanes.Point(neighbour, 0)) - side));
    }
    const float allowed = std::max(0.0f, gap * 0.5f - halfWidth - laneMargin);
    const float r = std::min(std::max(0.0f, requestedOffset), allowed);
    return Rng().Range(-r, r);
}

// Neither branch advances nextRow; that is up to the caller.
void TankLevelSpawner::SpawnHazardRow(float distance) {
    if (progressiveEncounters) {
        SpawnEncounter(distance);
    } else {
        SpawnSimpleRow(distance);
    }
}

TankEncounterDirector::Row TankLevelSpawner::PlanRow(float distance, float pressure) const {
    // First delays become road distances at the reference speed: 10 seconds mean 80 metres at 8
    // metres a second, however long the tank takes to drive them.
    const float driven = distance - startDistance;
    // Here fortressEveryRows merely permits fortresses when it is 1 or more; the count of rows
    // matters only in the plain scheme. The armour frequency is 1 at an interval of 13 seconds, 2
    // at 6.5, and at most 13.
    return {
        .lanes = game->lanes->Count(),
        .playerLane = game->motor->Lane(),
        .pressure = pressure,
        .soldiers = soldiersEnabled,
        .bazookas = bazookasEnabled,
        .tanks = enemyTanksEnabled && driven >= referenceForwardSpeed * tankFirstDelay,
        .fortresses =
            fortressesEnabled && fortressEveryRows >= 1 && driven >= referenceForwardSpeed * fortressFirstDelay,
        .mines = minesEnabled,
        .mineFill = mineLaneFillChance,
        .maxMines = maxMinesPerRow,
        .maxTanks = maximumTanksPerGroup,
        .armorFrequency = referenceTankInterval / std::max(1.0f, tankInterval),
    };
}

void TankLevelSpawner::SpawnEncounter(float distance) {
    CountPopulation();
    // For a row farther off than spawnAhead, takes the pressure the tank will have when the row
    // comes into range; for a nearer one, the present pressure.
    const float driven = std::max(game->motor->Distance(), distance - spawnAhead) - startDistance;
    const float pressure = PressureAtDistance(driven);
    const TankEncounterDirector::Plan plan = director->Next(PlanRow(distance, pressure));
    // Counted from the plan before caps apply, so a tank whose companion is refused still counts
    // as accompanied and doesn't patrol.
    const auto heavy = static_cast<int>(std::ranges::count_if(plan.slots, IsHeavy));

    for (const TankEncounterDirector::Slot& slot : plan.slots) {
        // Mines must be taken out before the cast below: they are no enemy kind and count towards
        // no cap.
        if (slot.threat == Threat::Mine) {
            PlaceMine(slot.lane, distance + slot.offset);
            continue;
        }
        const auto kind = static_cast<TankEnemyKind>(slot.threat);
        // Moves on to the next slot rather than stopping, since another kind may still have room.
        if (!CanSpawn(kind)) continue;
        SpawnPlannedEnemy(slot, plan, distance, pressure, heavy);
        ++population.at(static_cast<std::size_t>(kind));
    }
    lastHazardDistance = distance;
    lastSafeLane = previousSafeLane = plan.safeLane;
}

void TankLevelSpawner::SpawnPlannedEnemy(const TankEncounterDirector::Slot& slot,
                                         const TankEncounterDirector::Plan& plan, float distance, float pressure,
                                         int heavy) {
    // SpawnEnemy measures from the tank, while the plan is in road distance; the fortress case
    // below uses road distance directly.
    const float ahead = distance + slot.offset - game->motor->Distance();
    switch (slot.threat) {
        case Threat::Soldier: SpawnEnemy(soldierPrefab, slot.lane, ahead, TankEnemyMotion::Forward); break;
        case Threat::Bazooka: SpawnEnemy(bazookaPrefab, slot.lane, ahead, TankEnemyMotion::Forward); break;
        case Threat::Tank: {
            // A lone tank of an armoured group may patrol across the road; in company it would block the others.
            const bool patrols = heavy == 1 && plan.family == Family::Armor && director->Chance(tankPatrolChance);
            SpawnEnemy(enemyTankPrefab, slot.lane, ahead, patrols ? TankEnemyMotion::Patrol : TankEnemyMotion::Forward);
            break;
        }
        case Threat::Fortress:
            PlaceFortress(slot.lane, game->lanes->Point(slot.lane, distance + slot.offset), pressure, true);
            break;
        // SpawnEncounter has already placed the mines, so nothing is left to do here.
        case Threat::Mine: break;
    }
}

// The distance is a position along the road, not metres ahead of the tank as in SpawnEnemy.
void TankLevelSpawner::PlaceMine(int lane, float distance) {
    const TankLaneLayout& lanes = *game->lanes;
    const Vec3 at = lanes.Point(lane, distance) + lanes.Right() * LaneOffset(lane, mineMaxXOffset, mineHalfWidth);
    prefab->GetPrefab(minePrefab).Create(at).Get<TankMine>().Initialize(*game);
}

// The caller supplies the exact point, including any sideways offset. Without progressive the
// pressure argument is ignored.
void TankLevelSpawner::PlaceFortress(int lane, Vec3 at, float pressure, bool progressive) {
    auto& fortress =
        prefab->GetPrefab(fortressPrefab).Create(at, LookRotation(-game->lanes->Forward())).Get<TankEnemy>();
    fortress.Initialize(*game, lane, TankEnemyMotion::Forward, 1);
    if (progressive) {
        fortress.ApplyEncounterPressure(pressure, director->Range(openingJitterLeast, openingJitterMost));
    }
}

void TankLevelSpawner::UpdateSimpleScheme() {
    const float k = DifficultyFactor();
    const float dt = Time().Delta();
    soldierTimer -= dt;
    bazookaTimer -= dt;
    tankTimer -= dt;
    const int lanes = game->lanes->Count();

    if (soldiersEnabled && soldierTimer <= 0) {
        // The floor keeps a zero or negative interval from producing an enemy every frame;
        // difficulty then shortens the result further.
        soldierTimer = std::max(shortestPlainInterval, soldierInterval) / k;
        const int lane = Rng().Range(0, lanes);
        SpawnEnemy(soldierPrefab, lane, spawnAhead + soldierExtraAhead + RandomRange(soldierZOffset),
                   TankEnemyMotion::Forward);
    }
    if (bazookasEnabled && bazookaTimer <= 0) {
        bazookaTimer = std::max(shortestPlainInterval, bazookaInterval) / k;
        const int lane = Rng().Range(0, lanes);
        SpawnEnemy(bazookaPrefab, lane, spawnAhead + bazookaExtraAhead + RandomRange(bazookaZOffset),
                   TankEnemyMotion::Forward);
    }
    if (enemyTanksEnabled && tankTimer <= 0) {
        tankTimer = std::max(shortestPlainInterval, tankInterval) / k;
        const int lane = Rng().Range(0, lanes);
        const float ahead = spawnAhead + tankExtraAhead + RandomRange(tankZOffset);
        const bool patrols = Rng().Value() < tankPatrolChance;
        SpawnEnemy(enemyTankPrefab, lane, ahead, patrols ? TankEnemyMotion::Patrol : TankEnemyMotion::Forward);
    }

    if (nextRow < game->motor->Distance() + spawnAhead) {
        SpawnSimpleRow(nextRow);
        nextRow += HazardRowGap() + std::max(0.0f, RandomRange(extraHazardRowSpacing));
    }
}

void TankLevelSpawner::SpawnSimpleRow(float distance) {
    // Counting before the test makes the first row number 1, so with fortressEveryRows at 3 the
    // fortresses come in rows 3, 6, 9 and so on.
    ++row;
    const int lanes = game->lanes->Count();
    const int playerLane = game->motor->Lane();
    // Starting from the previous safe lane makes the way through drift instead of jumping across
    // the road.
    int safe = std::clamp(previousSafeLane + Rng().Range(-1, 2), 0, lanes - 1);
    const bool fortressRow = fortressesEnabled && fortressEveryRows > 0 && row % fortressEveryRows == 0;

    if (fortressRow) {
        // The fortress stands in the player's lane, so the safe lane must be another.
        if (safe == playerLane) safe = safe == lanes - 1 ? safe - 1 : safe + 1;
        const TankLaneLayout& layout = *game->lanes;
        const Vec3 at = layout.Point(playerLane, distance) +
                        layout.Right() * LaneOffset(playerLane, fortressMaxXOffset, fortressHalfWidth);
        PlaceFortress(playerLane, at, 0, false);
    } else if (minesEnabled) {
        SpawnSimpleMines(safe, distance);
    }
    lastSafeLane = previousSafeLane = safe;
    lastHazardDistance = distance;
}

// Leaves two neighbouring lanes free: with three lanes and safe lane 2, lane 1 stays open too and
// only lane 0 can be mined.
void TankLevelSpawner::SpawnSimpleMines(int safeLane, float distance) {
    const int lanes = game->lanes->Count();
    const int secondFree = safeLane == lanes - 1 ? safeLane - 1 : safeLane + 1;
    int placed = 0;
    for (int lane = 0; lane < lanes; ++lane) {
        if (lane == safeLane || lane == secondFree) continue;
        const float draw = Rng().Value();
        // Lanes are tried from 0 upwards, so a limit on mines is used up by the lower lanes first.
        if (draw > mineLaneFillChance || (maxMinesPerRow > 0 && placed >= maxMinesPerRow)) continue;
        PlaceMine(lane, distance + Rng().Range(-mineMaxZOffset, mineMaxZOffset));
        ++placed;
    }
}

}  // namespace Tulvarin::TankMode
