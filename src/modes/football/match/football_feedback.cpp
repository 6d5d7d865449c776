#include "modes/football/match/football_feedback.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballFeedback::PlayBallImpact(SoundSettingMulti* sound, float speed) {}
void FootballFeedback::BallHaptic(float speed, float fullSpeed) {}
void FootballFeedback::Pulse(float strength) {}
