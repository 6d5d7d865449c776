#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Where each job of the defence stands: the marking spot in a lane, the midfield and wide slots, and the point the
/// back of the defence reads during a flight.
class FootballDefenceSlots {
public:
    explicit FootballDefenceSlots(FootballGameplayManager& match) : m(match) {}

    Vec3 MarkLanePoint(Vec3 holder, Vec3 receiver) const;
    Vec3 MidfieldSlot(Vec3 holder, int index) const;
    Vec3 WideCoverSlot(Vec3 holder, int index) const;
    Vec3 DefensiveFormationAnchor(Vec3 holder) const;

private:
    FootballGameplayManager& m;
};
