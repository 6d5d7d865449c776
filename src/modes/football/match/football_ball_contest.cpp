#include "modes/football/match/football_ball_contest.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballBallContest::ContestBall(Vec3 previous, Vec3 ground, bool stopped, float dt) {}
float FootballBallContest::BoundaryTime(Vec3 a, Vec3 b) const {
    return 0;
}
