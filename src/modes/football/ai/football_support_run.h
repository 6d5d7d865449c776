#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The supporters' runs, and the tick of everybody while Iran holds the ball.
class FootballSupportRun {
public:
    explicit FootballSupportRun(FootballGameplayManager& match) : m(match) {}

    /// Every player but the holder for one frame of possession: the defence, Iran's goalkeeper and the supporters.
    void MoveInPossession(float dt);
    /// Runs p to its spot round `anchor`, steering round teammates and the holder, then waits there.
    void MoveSupport(FootballPlayer& p, Vec3 anchor, float dt);
    /// A jog near the spot, up to a sprint when far from it and behind the play or too far from the anchor.
    float SupportPace(const FootballPlayer& p, Vec3 anchor) const;

    /// The step from `from` toward `step`, bent round `anchor` when the straight run would pass within `clearance`
    /// of it, on the runner's own side.
    static Vec3 BendRoundHolder(Vec3 from, Vec3 step, Vec3 anchor, float clearance);

private:
    void Arrive(FootballPlayer& p, Vec3 anchor, float dt);
    Vec3 SteerTo(FootballPlayer& p, Vec3 destination, Vec3 anchor, bool& detour);
    float JogPace() const;

    FootballGameplayManager& m;
};
