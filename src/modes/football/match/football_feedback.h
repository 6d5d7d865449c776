#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;
struct SoundSettingMulti;

/// The ball's sounds and the pulses of the phone.
class FootballFeedback {
public:
    explicit FootballFeedback(FootballGameplayManager& match) : m(match) {}

    void PlayBallImpact(SoundSettingMulti* sound, float speed);
    void BallHaptic(float speed, float fullSpeed);
    void Pulse(float strength);

private:
    FootballGameplayManager& m;
};
