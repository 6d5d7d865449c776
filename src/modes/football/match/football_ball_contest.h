#pragma once

#include <optional>

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Who touches the ball first in a sub-step: a reception, an offside, an interception, a goal or an out.
class FootballBallContest {
public:
    explicit FootballBallContest(FootballGameplayManager& match) : m(match) {}

    void ContestBall(Vec3 previous, Vec3 ground, bool stopped, float dt);
    /// The fraction of a→b at which the whole ball crosses a touch or goal line; +infinity when it does not.
    float BoundaryTime(Vec3 a, Vec3 b) const;
    /// Whether a touch at `time` (a fraction of the sub-step), `distanceSquared` from the ball's ground point, takes
    /// the ball from the best so far; without one, `bestTime` is where the ball leaves the pitch.
    static bool Beats(float time, float distanceSquared, bool hasBest, float bestTime, float bestDistanceSquared);

private:
    FootballGameplayManager& m;
    std::optional<float> unreachedSince;  // game time at which a stopped ball was first left untouched
};
