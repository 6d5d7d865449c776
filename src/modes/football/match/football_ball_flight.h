#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The ball in play: its sub-steps along the path, its rebounds off the goal frame, and its coasting after an end.
class FootballBallFlight {
public:
    explicit FootballBallFlight(FootballGameplayManager& match) : m(match) {}

    void Advance(float dt);
    bool DeflectOffFrame(Vec3 previous, Vec3 next, float dt);
    void AdvanceAfterGoal(float duration);

private:
    FootballGameplayManager& m;
};
