#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The supporters' runs, and the tick of everybody while Iran holds the ball.
class FootballSupportRun {
public:
    explicit FootballSupportRun(FootballGameplayManager& match) : m(match) {}

    void MoveInPossession(float dt);
    void MoveSupport(FootballPlayer& p, Vec3 anchor, float dt);
    float SupportPace(const FootballPlayer& p, Vec3 anchor) const;

private:
    FootballGameplayManager& m;
};
