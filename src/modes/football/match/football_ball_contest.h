#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Who touches the ball first in a sub-step: a reception, an offside, an interception, a goal or an out.
class FootballBallContest {
public:
    explicit FootballBallContest(FootballGameplayManager& match) : m(match) {}

    void ContestBall(Vec3 previous, Vec3 ground, bool stopped, float dt);
    /// The fraction of a→b at which the whole ball crosses a touch or goal line; +infinity when it does not.
    float BoundaryTime(Vec3 a, Vec3 b) const;

private:
    FootballGameplayManager& m;
};
