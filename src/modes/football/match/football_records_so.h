#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/variables/variable_so.h"

/// The four football records, each stored under its own name.
class FootballRecordsSO {
public:
    IntSO* mostPasses = nullptr;          // in an attack that ended in a goal
    IntSO* fewestPassesToGoal = nullptr;  // negative: none yet
    IntSO* longestGoalStreak = nullptr;
    FloatSO* fastestGoal = nullptr;  // seconds; 0 or less: none yet

    void Load() const;
    /// After every goal of Iran's: the attack's passes, the goals in a row and the attack's seconds.
    void RecordGoal(int passes, int streak, float seconds) const;
};

/// Loads the listed integers from the stored preferences when it wakes.
class FootballProgress final : public Component {
public:
    std::vector<IntSO*> savedValues;

protected:
    void OnWake() override;
};
