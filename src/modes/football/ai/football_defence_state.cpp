/*
 * Answers which defensive job a player holds by searching the lists for its address, so empty
 * handles match nobody.
 */
#include "modes/football/ai/football_defence_state.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<PlayerHandle>& group, const FootballPlayer& player) {
    return std::ranges::any_of(group, [&](const PlayerHandle& member) { return member.Get() == &player; });
}

}  // namespace

bool FootballDefenceState::InLines(const FootballPlayer& player) const {
    return Holds(backLine, player) || Holds(midfieldLine, player) || Holds(wideLine, player);
}

bool FootballDefenceState::IsPresser(const FootballPlayer& player) const {
    return Holds(pressers, player);
}

// Looks at the defenders, which are the map's keys; a player who is only being marked gives false.
bool FootballDefenceState::Marks(const FootballPlayer& player) const {
    return std::ranges::any_of(marks, [&](const auto& entry) { return entry.first.Get() == &player; });
}
