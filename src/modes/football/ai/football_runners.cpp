#include "modes/football/ai/football_runners.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballRunners::SelectRunners() {}
PlayerHandle FootballRunners::PickIntendedReceiver() const {
    return {};
}
void FootballRunners::ReviewReceiver() {}
void FootballRunners::ReviewDefender() {}
void FootballRunners::CoverGoalmouth() {}
void FootballRunners::MoveRunner(FootballPlayer& p, Vec3 ground, bool stopped, float dt) {}
