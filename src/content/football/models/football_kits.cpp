#include "content/football/models/football_kits.h"

// Placeholder bodies, until the kits are drawn.
#pragma clang diagnostic ignored "-Wunused-parameter"

void FillFootballKit(FootballTeamKit& kit) {}
void FillFootballOpponent(FootballOpponentSO& opponent, int difficulty) {}
