/*
 * The follow camera keeps no state of its own; its methods read and write the match that it is
 * constructed with.
 */
#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The follow camera.
class FootballMatchCamera {
public:
    explicit FootballMatchCamera(FootballGameplayManager& match) : m(match) {}

    void BeginPossessionCamera(bool received, Vec3 direction);
    float ReceiveCameraProgress() const;
    void MoveMatchCamera(float dt);
    void ResetCamera();

private:
    FootballGameplayManager& m;
};
