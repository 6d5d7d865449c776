#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Set-up, the phases and their changes, possession, full time, the result, replay, exit and the missile strike.
class FootballMatchFlow {
public:
    explicit FootballMatchFlow(FootballGameplayManager& match) : m(match) {}

    /// On the manager's first frame.
    void SetUp();
    /// The manager's per-frame step.
    void Frame(float dt);
    void StartGame();
    void Possess(FootballPlayer& p, Vec3 direction);
    void FinishMatch();
    std::string BuildMatchReport() const;
    void ShowGameplayUI(bool on);
    FootballPlayer& Add(const Template& footballer);
    void RefreshHUD();
    void RoundMessage(const std::string& message);
    void Replay();
    void Exit();
    bool SpendMissile();
    void MissileImpact(Vec3 point);

private:
    Routine FullTimeWhistle();
    void PlacePitchFrame();

    FootballGameplayManager& m;
};
