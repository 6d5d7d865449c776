#pragma once

#include <string>

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The one player of each side that goes for a kicked ball, the offside set at the kick, the aimed receiver, the
/// goalkeeper coming out, and the opponents' one challenge.
class FootballRunners {
public:
    explicit FootballRunners(FootballGameplayManager& match) : m(match) {}

    /// At the kick: who stands offside, and the runner of each side.
    void SelectRunners();
    /// The teammate nearest to the ball's track and furthest along it, else Iran's best interceptor.
    PlayerHandle PickIntendedReceiver() const;
    /// Hands Iran's run to a better-placed teammate once the ball has gone by the runner.
    void ReviewReceiver();
    /// Hands the opponents' run to a clearly cheaper interceptor.
    void ReviewDefender();
    /// Sends the goalkeeper out when both the ball and its meeting point lie within its rush range.
    void CoverGoalmouth();
    /// Runs p at the ball for one step; makes Iran's runner ready to receive, and lets an opponent challenge.
    void MoveRunner(FootballPlayer& p, Vec3 ground, bool stopped, float dt);

    /// The goalkeeper's save for a ball predicted at `local` (in its own frame) at `height`, with a horizontal
    /// speed of `flatSpeed`: "Dive", "Catch", "Scoop" or "Block", or nothing out of reach.
    static std::string KeeperSave(Vec3 local, float height, float flatSpeed, float reach);

private:
    float InterceptCost(const PlayerHandle& p, bool readCurve) const;
    void ChallengeAsKeeper(FootballPlayer& keeper, Vec3 ground, float reach);

    FootballGameplayManager& m;
};
