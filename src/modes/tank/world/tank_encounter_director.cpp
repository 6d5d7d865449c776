/*
 * Plans the threats of one row at a time from a seeded random stream. Next weighs the families by
 * what the row allows and its pressure, favours those long missed, curbs repeats and draws one; it
 * then picks safe lanes and lets that family's planner fill the slots. The family history and the
 * last safe lane carry over between calls, so a plan depends on the calls before it as well as on
 * the seed. All draws share one stream: adding, dropping or reordering one changes what follows
 * for the same seed.
 */
#include "modes/tank/world/tank_encounter_director.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

#include "engine/math/scalar.h"
#include "engine/platform/unique_id.h"

namespace Tulvarin::TankMode {

namespace {

using Family = TankEncounterDirector::Family;
using Threat = TankEncounterDirector::Threat;

constexpr double bitsRange = 4294967296.0;  // 2^32, the count of `NextBits` values

constexpr float shortestInterval = 0.35f;     // seconds
constexpr float shortestIntervalDraw = 0.6f;  // of the baseline
constexpr float longestIntervalDraw = 1.5f;   // of the baseline
constexpr float missedLift = 0.35f;           // weight gained for each plan a family was missed
constexpr int fortressForcedAfter = 4;        // plans missed
constexpr int armorForcedAfter = 2;           // plans missed
constexpr float leastArmorFrequency = 0.1f;
constexpr float skirmishMenSpread = 16;                   // metres beyond the row
constexpr float tankSpread = 12;                          // metres beyond the row
constexpr float escortNearest = 12, escortFarthest = 22;  // metres beyond the row

int Index(Family family) {
    return static_cast<int>(family);
}

}  // namespace

TankEncounterDirector::TankEncounterDirector(std::int32_t seed) : random(seed) {}

std::int32_t TankEncounterDirector::FreshSeed() {
    return static_cast<std::int32_t>(std::hash<std::string>{}(NewUniqueId()));
}

double TankEncounterDirector::NextDouble() {
    return random.NextBits() / bitsRange;
}

// The cast to float can round a draw just below `max` up to `max` itself, which Choose allows for.
float TankEncounterDirector::Range(float min, float max) {
    return static_cast<float>(min + (max - min) * std::clamp(NextDouble(), 0.0, 1.0));
}

int TankEncounterDirector::Lane(int count) {
    return random.Range(0, count);
}

bool TankEncounterDirector::Chance(float probability) {
    return NextDouble() < probability;
}

// With baseline 2, pressure 0.5, late multiplier 0.6 and difficulty 1.25, `late` is 0.8 and the
// result lies between 0.77 and 1.92 seconds. A difficulty below 1 does not lengthen the wait.
float TankEncounterDirector::Interval(float baseline, float pressure, float lateMultiplier, float difficultyFactor) {
    const float r = Range(shortestIntervalDraw, longestIntervalDraw);
    const float late = 1 + (lateMultiplier - 1) * Clamp01(pressure);
    return std::max(shortestInterval, baseline * r * late / std::max(1.0f, difficultyFactor));
}

TankEncounterDirector::Plan TankEncounterDirector::Next(const Row& row) {
    const float p = Clamp01(row.pressure);
    Weights weights = FamilyWeights(row, p);
    LiftAndForce(weights, row);
    CutRepeat(weights);
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // No family can come: the plan gets no slots, its safe lane is the player's, and neither the
    // history nor the random stream moves.
    if (sum <= 0) return {.safeLane = std::clamp(row.playerLane, 0, std::max(0, row.lanes - 1))};

    Plan plan{.family = Choose(weights, sum)};
    Remember(plan.family, row);
    plan.safeLane = NextSafeLane(row.lanes);
    plan.secondSafeLane = SecondSafeLane(plan.safeLane, row.lanes);
    const std::vector<int> candidates = ShuffledCandidates(plan.safeLane, row.lanes);
    switch (plan.family) {
        case Family::Mines: PlanMines(plan, candidates, row, p); break;
        case Family::Skirmish: PlanSkirmish(plan, row, p); break;
        case Family::Armor:
        case Family::Fortress: PlanHeavy(plan, candidates, row, p); break;
    }
    return plan;
}

// A family that the row does not allow keeps weight 0. With everything allowed and an armour
// frequency of 1, skirmish, mines, armour and fortress weigh 0.24, 0.24, 0.36 and 0.16 at no
// pressure, and 0.08, 0.18, 0.40 and 0.34 at full pressure.
TankEncounterDirector::Weights TankEncounterDirector::FamilyWeights(const Row& row, float p) const {
    Weights weights{};
    if (row.soldiers || row.bazookas) weights[Index(Family::Skirmish)] = 0.24f - 0.16f * p;
    if (row.mines) weights[Index(Family::Mines)] = 0.24f - 0.06f * p;
    if (row.tanks) {
        weights[Index(Family::Armor)] = (0.36f + 0.04f * p) * std::max(leastArmorFrequency, row.armorFrequency);
    }
    if (row.fortresses) weights[Index(Family::Fortress)] = 0.16f + 0.18f * p;
    return weights;
}

void TankEncounterDirector::LiftAndForce(Weights& weights, const Row& row) const {
    for (int f = 0; f < familyCount; ++f) {
        // Three missed plans multiply a weight by 2.05, so a fortress at 0.16 rises to 0.328.
        if (weights[f] > 0) weights[f] *= 1 + missedLift * static_cast<float>(missedFamilies[f]);
    }
    std::optional<Family> forced;
    // The comparison is strict: a fortress is forced once five plans have missed it, armour once
    // three have. The fortress goes first when both are due.
    if (row.fortresses && missedFamilies[Index(Family::Fortress)] > fortressForcedAfter) {
        forced = Family::Fortress;
    } else if (row.tanks && missedFamilies[Index(Family::Armor)] > armorForcedAfter) {
        forced = Family::Armor;
    }
    if (!forced) return;
    for (int f = 0; f < familyCount; ++f) {
        if (f != Index(*forced)) weights[f] = 0;
    }
}

void TankEncounterDirector::CutRepeat(Weights& weights) const {
    // After two plans of one family in a row, a third is ruled out, unless no other family has any
    // weight left.
    if (repeatCount <= 1 || lastFamily < 0) return;
    const float others = std::accumulate(weights.begin(), weights.end(), 0.0f) - weights[lastFamily];
    if (others > 0) weights[lastFamily] = 0;
}

TankEncounterDirector::Family TankEncounterDirector::Choose(const Weights& weights, float sum) {
    float r = Range(0, sum);
    // Rounding can leave a draw at the very top of the sum unspent; it belongs to the last family that can come.
    std::optional<Family> lastPossible;
    for (int f = 0; f < familyCount; ++f) {
        r -= weights[f];
        // Strictly below zero, so a draw of exactly 0 passes over families without weight.
        if (r < 0) return static_cast<Family>(f);
        if (weights[f] > 0) lastPossible = static_cast<Family>(f);
    }
    return lastPossible.value_or(Family::Skirmish);
}

void TankEncounterDirector::Remember(Family chosen, const Row& row) {
    repeatCount = Index(chosen) == lastFamily ? repeatCount + 1 : 1;
    lastFamily = Index(chosen);
    for (int f = 0; f < familyCount; ++f) {
        // Armour and fortresses build up no claim over rows that do not allow them; their count
        // starts again from 0 there.
        const bool cleared = f == Index(chosen) || (f == Index(Family::Armor) && !row.tanks) ||
                             (f == Index(Family::Fortress) && !row.fortresses);
        missedFamilies[f] = cleared ? 0 : missedFamilies[f] + 1;
    }
}

int TankEncounterDirector::NextSafeLane(int lanes) {
    // The safe lane drifts by -1, 0 or 1 from the last one, so it stays within a lane's reach from
    // plan to plan unless the road narrows. The clamp holds it on the road: with five lanes, a
    // step from 4 to 5 stays at 4.
    const int lane = previousSafe < 0 ? random.Range(0, lanes)
                                      : std::clamp(previousSafe + random.Range(-1, 2), 0, std::max(0, lanes - 1));
    previousSafe = lane;
    return lane;
}

int TankEncounterDirector::SecondSafeLane(int safeLane, int lanes) {
    // At either edge there is just one neighbour to take, so no draw is spent.
    if (safeLane == lanes - 1) return lanes - 2;
    if (safeLane == 0) return 1;
    return NextDouble() < 0.5 ? safeLane - 1 : safeLane + 1;
}

std::vector<int> TankEncounterDirector::ShuffledCandidates(int safeLane, int lanes) {
    std::vector<int> candidates;
    for (int lane = 0; lane < lanes; ++lane) {
        if (lane != safeLane) candidates.push_back(lane);
    }
    // Swaps each place from the last down with a random one at or before it. The planners can then
    // walk the list from the front and still get random lanes without repeats.
    for (auto n = static_cast<int>(candidates.size()); n >= 2; --n) {
        std::swap(candidates[n - 1], candidates[random.Range(0, n)]);
    }
    return candidates;
}

void TankEncounterDirector::PlanMines(Plan& plan, const std::vector<int>& candidates, const Row& row, float p) {
    // At pressure 0.5 and a mine fill of 0.8, each lane tried has a chance of 0.775 × 0.8 = 0.62.
    const double fill = (0.55f + 0.45f * p) * row.mineFill;
    int planned = 0;
    for (const int lane : candidates) {
        // A limit of 0 or less means no limit. Mines also keep off the second safe lane, which
        // PlanHeavy does not.
        if ((row.maxMines > 0 && planned >= row.maxMines) || lane == plan.secondSafeLane) continue;
        if (fill > NextDouble()) {
            plan.slots.push_back({.threat = Threat::Mine, .lane = lane});
            ++planned;
        }
    }
}

void TankEncounterDirector::PlanSkirmish(Plan& plan, const Row& row, float p) {
    // One man below half pressure, one or two from there on, and one to three at full pressure.
    const int men = random.Range(0, static_cast<int>(std::floor(2 * p)) + 1) + 1;
    const double bazookaChance = 0.55f + 0.25f * p;
    for (int i = 0; i < men; ++i) {
        // The chance is drawn only when both kinds are allowed; with soldiers ruled out, every man
        // carries a bazooka. His lane below may be any, the safe one included.
        const bool bazooka = row.bazookas && (!row.soldiers || bazookaChance > NextDouble());
        const int lane = random.Range(0, row.lanes);
        const float offset = Range(0, skirmishMenSpread);
        plan.slots.push_back({.threat = bazooka ? Threat::Bazooka : Threat::Soldier, .lane = lane, .offset = offset});
    }
}

void TankEncounterDirector::PlanHeavy(Plan& plan, const std::vector<int>& candidates, const Row& row, float p) {
    std::size_t next = 0;
    if (plan.family == Family::Fortress && !candidates.empty()) {
        plan.slots.push_back({.threat = Threat::Fortress, .lane = candidates[next++]});
    }
    if (row.tanks) {
        // With at most 4 tanks and pressure 0.5 this gives floor(1.5) + 1 = 2, and the next line
        // adds a third with a chance of 0.175.
        int count = static_cast<int>(std::floor(p * static_cast<float>(std::max(0, row.maxTanks - 1)))) + 1;
        if (NextDouble() < 0.35f * p) ++count;
        // A fortress brings tanks with a chance that rises from 0.1 at no pressure to 1 at full
        // pressure.
        if (plan.family == Family::Fortress && !(NextDouble() < 0.1f + 0.9f * p)) count = 0;
        const int placed = std::min(count, std::max(1, row.maxTanks));
        // `next` goes on from the fortress's lane, so no two heavy threats share a lane and the
        // safe one stays free of them. Tanks that find no lane left are dropped.
        for (int i = 0; i < placed && next < candidates.size(); ++i) {
            plan.slots.push_back({.threat = Threat::Tank, .lane = candidates[next++], .offset = Range(0, tankSpread)});
        }
    }
    // The escort is drawn apart from the heavy lanes, with a chance of 0.4 at half pressure, and
    // may stand in any lane.
    if (row.bazookas && NextDouble() < 0.8f * p) {
        const int lane = random.Range(0, row.lanes);
        plan.slots.push_back({.threat = Threat::Bazooka, .lane = lane, .offset = Range(escortNearest, escortFarthest)});
    }
}

}  // namespace Tulvarin::TankMode
