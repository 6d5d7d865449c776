#pragma once

#include "modes/football/body/football_team_kit.h"
#include "modes/football/match/football_opponent_so.h"

/// Iran's kits and shirts, and the default opponent's, whose material reads the lettering from "_PrintMap".
void FillFootballKit(FootballTeamKit& kit);
/// The opponent of each difficulty, Easy to Expert: its name, style, flag, kits and shirts.
void FillFootballOpponent(FootballOpponentSO& opponent, int difficulty);
/// Only what the menu shows of it: its name, style and flag.
void NameFootballOpponent(FootballOpponentSO& opponent, int difficulty);
/// Only what a match needs of it: its kits and shirts.
void DressFootballOpponent(FootballOpponentSO& opponent, int difficulty);
