#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/random.h"

namespace Tulvarin::TankMode {

/// Plans the hazard rows of the road, one encounter a row: a skirmish of men on foot, a mine field, an armoured
/// group, or a fortress with its escort. The families are mixed by weights that shift with the pressure, and a family
/// long missed is lifted and in the end forced, while none comes three times running when another could. A safe lane,
/// free of fortresses, tanks and mines, wanders by one lane at most from row to row. Every draw of the road's planning
/// and of its squads' timing comes from the director's own generator, so one seed plans one road.
class TankEncounterDirector {
public:
    enum class Family : std::int32_t { Skirmish, Mines, Armor, Fortress };
    static constexpr int familyCount = 4;

    /// The first four are the `TankEnemyKind`s.
    enum class Threat : std::int32_t { Soldier, Bazooka, Tank, Fortress, Mine };

    struct Slot {
        Threat threat = Threat::Soldier;
        int lane = 0;
        float offset = 0;  // metres beyond the row's road distance
    };

    struct Plan {
        Family family = Family::Skirmish;
        int safeLane = 0;
        int secondSafeLane = 0;   // kept free of mines too
        std::vector<Slot> slots;  // in the order they were planned
    };

    /// What a row may hold.
    struct Row {
        int lanes = 3;
        int playerLane = 0;
        float pressure = 0;  // 0 to 2
        bool soldiers = true;
        bool bazookas = true;
        bool tanks = true;
        bool fortresses = true;
        bool mines = true;
        float mineFill = 1;  // scales the share of candidate lanes mined
        int maxMines = 0;    // 0 or less: no limit
        int maxTanks = 4;
        float armorFrequency = 1;  // scales the weight of an armoured group
    };

    explicit TankEncounterDirector(std::int32_t seed);

    /// A seed of its own for each match: the hash of a new unique identifier.
    static std::int32_t FreshSeed();

    float Range(float min, float max);
    /// In 0 .. count - 1.
    int Lane(int count);
    bool Chance(float probability);
    /// Seconds to the next squad: `baseline` times a draw in 0.6 .. 1.5, going to `lateMultiplier` times that as
    /// the pressure reaches 1, divided by the difficulty's factor; at least 0.35.
    float Interval(float baseline, float pressure, float lateMultiplier, float difficultyFactor);

    /// The next encounter. A row on which nothing may come gives an empty plan, safe in the player's lane, and leaves
    /// the director as it was.
    Plan Next(const Row& row);

private:
    using Weights = std::array<float, familyCount>;

    double NextDouble();
    Weights FamilyWeights(const Row& row, float p) const;
    void LiftAndForce(Weights& weights, const Row& row) const;
    void CutRepeat(Weights& weights) const;
    Family Choose(const Weights& weights, float sum);
    void Remember(Family chosen, const Row& row);
    int NextSafeLane(int lanes);
    int SecondSafeLane(int safeLane, int lanes);
    std::vector<int> ShuffledCandidates(int safeLane, int lanes);
    void PlanMines(Plan& plan, const std::vector<int>& candidates, const Row& row, float p);
    void PlanSkirmish(Plan& plan, const Row& row, float p);
    void PlanHeavy(Plan& plan, const std::vector<int>& candidates, const Row& row, float p);

    Random random;
    std::array<int, familyCount> missedFamilies{};
    int previousSafe = -1;
    int lastFamily = -1;
    int repeatCount = 0;
};

}  // namespace Tulvarin::TankMode
