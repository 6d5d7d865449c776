#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The one player of each side that goes for a kicked ball, the offside set at the kick, the aimed receiver, the
/// goalkeeper coming out, and the opponents' one challenge.
class FootballRunners {
public:
    explicit FootballRunners(FootballGameplayManager& match) : m(match) {}

    void SelectRunners();
    PlayerHandle PickIntendedReceiver() const;
    void ReviewReceiver();
    void ReviewDefender();
    void CoverGoalmouth();
    void MoveRunner(FootballPlayer& p, Vec3 ground, bool stopped, float dt);

private:
    FootballGameplayManager& m;
};
