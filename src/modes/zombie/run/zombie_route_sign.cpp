#include "modes/zombie/run/zombie_route_sign.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieRouteSign::Set(Reward reward, const ZombieStageSettings& settings, int side, int multiplierBonus) {}
int ZombieRouteSign::Roll(const std::vector<int>& choices) {
    return 0;
}
void ZombieRouteSign::UseScoreBadge(const UIScore& score) {}
void ZombieRouteSign::Reveal(float delay) {}
void ZombieRouteSign::OnWake() {}
