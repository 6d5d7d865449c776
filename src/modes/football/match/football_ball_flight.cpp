#include "modes/football/match/football_ball_flight.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballBallFlight::Advance(float dt) {}
bool FootballBallFlight::DeflectOffFrame(Vec3 previous, Vec3 next, float dt) {
    return false;
}
void FootballBallFlight::AdvanceAfterGoal(float duration) {}
