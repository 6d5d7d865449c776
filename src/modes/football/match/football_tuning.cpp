/*
 * Fills in the four default difficulty rows and brings a row's player counts to exactly ten,
 * whatever was entered.
 */
#include "modes/football/match/football_tuning.h"

#include <algorithm>

void FootballDifficulty::Normalize() {
    // Anticipators are settled first, chasers get what is left, and the stored stationary count is
    // ignored: 4 anticipators and 8 chasers become 4, 6 and 0 stationary.
    anticipators = std::clamp(anticipators, 0, 10);
    chasers = std::clamp(chasers, 0, 10 - anticipators);
    stationary = 10 - anticipators - chasers;
}

FootballTuning::FootballTuning() {
    struct Row {
        int stationary, chasers, anticipators;
        float bias;
        int goalPoints;
        float strength, influence;
    };
    constexpr Row rows[] = {
        {7, 2, 1, 0, 400, 0.75f, 0.4f},   // Easy
        {5, 3, 2, 1, 600, 0.85f, 0.3f},   // Normal
        {3, 4, 3, 2, 800, 0.9f, 0.2f},    // Hard
        {1, 5, 4, 3, 1000, 0.95f, 0.1f},  // Expert
    };
    for (const Row& row : rows) {
        // Fields that the table lacks keep their defaults from the struct. The reference is good
        // only until the next `emplace_back`, which may move the rows.
        FootballDifficulty& level = difficulties.emplace_back(row.stationary, row.chasers, row.anticipators, row.bias);
        level.goalPoints = row.goalPoints;
        level.defenceStrength = row.strength;
        level.upgradeDifficultyInfluence = row.influence;
    }
}

void FootballTuning::NormalizeDifficulties() {
    for (FootballDifficulty& level : difficulties) level.Normalize();
}
