/*
 * Finds a footballer in a group by identity, comparing addresses; an empty group gives false.
 */
#include "modes/football/match/football_match_state.h"

#include <algorithm>

bool FootballMatchState::Contains(const std::vector<PlayerHandle>& group, const FootballPlayer& player) const {
    return std::ranges::any_of(group, [&](const PlayerHandle& member) { return member.Get() == &player; });
}
