#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// How each opponent gets to its spot: the goalkeeper on its line, and the outfield players' reactions, holds,
/// recovery runs, lane reservations, spreading out and detours.
class FootballDefenderMotion {
public:
    explicit FootballDefenderMotion(FootballGameplayManager& match) : m(match) {}

    void Defend(FootballPlayer& d, Vec3 holder, float dt);
    bool RecoverDefensiveShape(FootballPlayer& d, Vec3 destination, Vec3 formation, Vec3 holder, float dt);
    bool KeepDefensiveTarget(FootballPlayer& d, Vec3 holder, float dt);
    void ObserveDefensiveTarget(FootballPlayer& d, Vec3 destination, Vec3 holder, float dt);
    Vec3 ReserveMarkingLane(const FootballPlayer& d, Vec3 holder, Vec3 receiver, Vec3 wanted) const;
    Vec3 SeparateDefensiveTarget(const FootballPlayer& d, Vec3 wanted, Vec3 holder) const;
    void MoveDefender(FootballPlayer& defender, Vec3 destination, Vec3 holder, float dt);
    void MoveDefenderToward(FootballPlayer& d, Vec3 destination, float pace, Vec3 holder, float dt);

private:
    void DefendGoal(FootballPlayer& keeper, Vec3 holder, float dt);
    /// The spot of the defender's job, before it is made legal.
    Vec3 WantedSpot(const FootballPlayer& d, Vec3 holder) const;
    /// The receiver the defender marks; none when it marks nobody or its receiver is gone.
    const FootballPlayer* Marked(const FootballPlayer& d) const;
    void AimRecovery(FootballPlayer& d, Vec3 destination, Vec3 holder);
    /// A lane spot for a marker, a free spot for anyone else.
    Vec3 ReservedOrSeparated(const FootballPlayer& d, Vec3 holder, Vec3 wanted) const;
    /// Whether another standing defender has committed to a target within the spacing of the point.
    bool TargetTaken(const FootballPlayer& d, Vec3 point, bool countKeeper) const;
    /// At a set piece nobody ends a step inside the distance the restart asks for.
    void KeepOutsideSetPiece(FootballPlayer& d, Vec3 holder) const;

    FootballGameplayManager& m;
};
