#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The aim, the kick gesture, the path of a kick, the wind-up and the launch, and the held and gliding ball.
class FootballKick {
public:
    explicit FootballKick(FootballGameplayManager& match) : m(match) {}

    bool BeginKick();
    void SetSwipe(float width);
    void ReleaseKick();
    void CancelGesture();
    void Aim(float dt);
    FootballBallPath BuildPath() const;
    PlayerHandle AimedPassOption() const;
    void LaunchBall();
    /// After every frame's updates: the ball in the hands, the glides, the wind-up, the launch and the camera.
    void LateFrame();
    /// The bend that the kick under way was released with.
    float CommittedBend() const { return committedBend; }

private:
    /// The path of a kick from `start` along `heading`, bent by `degrees`.
    FootballBallPath BuildPath(float degrees) const;

    FootballGameplayManager& m;
    float committedBend = 0;  // degrees, the bend at the release
};
