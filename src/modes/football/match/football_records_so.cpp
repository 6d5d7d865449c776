#include "modes/football/match/football_records_so.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballRecordsSO::Load() const {}
void FootballRecordsSO::RecordGoal(int passes, int streak, float seconds) const {}
void FootballProgress::OnWake() {}
