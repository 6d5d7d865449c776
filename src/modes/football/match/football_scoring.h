#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The end of an attack: the score, the streak, the tasks, the best score and the records.
class FootballScoring {
public:
    explicit FootballScoring(FootballGameplayManager& match) : m(match) {}

    void Resolve(bool goal);
    void ReportGoalTasks();

private:
    FootballGameplayManager& m;
};
