#pragma once

#include "modes/football/match/football_match_state.h"

/// The opponents' shape: who presses, who marks whom, the three lines, and each defender's committed target and
/// clock. Cleared at every round start, bar the back line, which the round start fills.
struct FootballDefenceState {
    std::vector<PlayerHandle> backLine;
    std::vector<PlayerHandle> pressers;
    InsertionOrderedMap<PlayerHandle, PlayerHandle> marks;
    std::vector<PlayerHandle> assigned;
    float nextMark = 0;
    std::vector<PlayerHandle> midfieldLine;
    Vec3 midfieldAssignmentAnchor;
    std::vector<PlayerHandle> wideLine;
    Vec3 wideAssignmentAnchor;
    InsertionOrderedMap<PlayerHandle, Vec3> defensiveTargets;
    InsertionOrderedMap<PlayerHandle, float> defensiveReads;
    InsertionOrderedMap<PlayerHandle, FootballDefenderTiming> defenderTiming;

    bool InLines(const FootballPlayer& player) const;
    bool IsPresser(const FootballPlayer& player) const;
    bool Marks(const FootballPlayer& player) const;
};
