#pragma once

#include <array>

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The start of every attack: the tougher defence, the per-round reset, the placing of all 22 players and the
/// restart drawn by weighted chance.
class FootballRoundStart {
public:
    /// The five places an attack may restart from, by `FootballRestartKind`, and where a corner's ball lies.
    struct RestartSpots {
        std::array<Vec3, 5> spots;
        Vec3 cornerBall;
    };

    explicit FootballRoundStart(FootballGameplayManager& match) : m(match) {}

    void StartRound();

    /// A random spot on the pitch at least 3 m from every other player where one turns up within 40 draws; else
    /// the 40th.
    Vec3 FreeSpot(const FootballPlayer& p) const;
    /// Draws this round's five candidate spots.
    RestartSpots DrawRestartSpots() const;
    /// The roulette: each spot weighted by its weight and by its distance from the goal raised to `distanceBias`.
    FootballRestartKind PickRestart(const std::array<Vec3, 5>& spots) const;
    /// Where a receiver standing at `at` faces to take a restart of `kind`.
    Vec3 RestartDirection(FootballRestartKind kind, Vec3 at) const;

private:
    void ClearRoundState();
    void PlaceSquads();

    FootballGameplayManager& m;
};
