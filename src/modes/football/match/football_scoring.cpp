#include "modes/football/match/football_scoring.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballScoring::Resolve(bool goal) {}
void FootballScoring::ReportGoalTasks() {}
