#include "content/football/football_data.h"

#include "content/football/models/football_kits.h"

// Placeholder bodies, until the tracks, tasks and rows are set.

FootballData::FootballData(IntSO& coins) : ModeData(coins, "Football") {
    records.mostPasses = &values.mostPasses;
    records.fewestPassesToGoal = &values.fewestPassesToGoal;
    records.longestGoalStreak = &values.longestGoalStreak;
    records.fastestGoal = &values.fastestGoal;
    FillFootballKit(kit);
    for (int difficulty = 0; difficulty < std::ssize(opponents); ++difficulty) {
        FillFootballOpponent(opponents[difficulty], difficulty);
    }
    SetUpTracks();
    SetUpTasks();
    SetUpDifficulties();
}

std::vector<IVariableSO*> FootballData::Variables() {
    std::vector<IVariableSO*> all = values.Variables();
    for (StoredTrack* track : Tracks()) all.push_back(&track->level);
    return all;
}

void FootballData::SetUpTracks() {}
void FootballData::SetUpTasks() {}
void FootballData::SetUpDifficulties() {}
