#include "modes/football/body/football_team_kit.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballTeamKit::Apply(FootballPlayer& player, int index, const FootballOpponentSO* opponent) const {}
