#include "modes/football/match/football_kick.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

bool FootballKick::BeginKick() {
    return false;
}
void FootballKick::SetSwipe(float width) {}
void FootballKick::ReleaseKick() {}
void FootballKick::CancelGesture() {}
void FootballKick::Aim(float dt) {}
FootballBallPath FootballKick::BuildPath() const {
    return {};
}
PlayerHandle FootballKick::AimedPassOption() const {
    return {};
}
void FootballKick::LaunchBall() {}
void FootballKick::LateFrame() {}
