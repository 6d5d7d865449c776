#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The start of every attack: the tougher defence, the per-round reset, the placing of all 22 players and the
/// restart drawn by weighted chance.
class FootballRoundStart {
public:
    explicit FootballRoundStart(FootballGameplayManager& match) : m(match) {}

    void StartRound();

private:
    FootballGameplayManager& m;
};
