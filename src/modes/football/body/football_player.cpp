#include "modes/football/body/football_player.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

bool FootballPlayer::Available() const {
    return false;
}
bool FootballPlayer::Challenging() const {
    return false;
}
void FootballPlayer::Place(Vec3 spot) {}
void FootballPlayer::ResetChallenge() {}
void FootballPlayer::Animate(const std::string& state, float blendSeconds, float clipStart) {}
void FootballPlayer::Action(const std::string& state, float duration, float playbackRate, float clipStart) {}
Vec3 FootballPlayer::HeldBall(bool twoHands, Vec3 fallback) const {
    return {};
}
void FootballPlayer::PrepareThrowIn() {}
void FootballPlayer::Rest() {}
void FootballPlayer::Move(Vec3 target, float pace, float delta) {}
void FootballPlayer::MoveToPosition(Vec3 target, float pace, float delta) {}
void FootballPlayer::MoveFacing(Vec3 destination, float pace, Vec3 watch, float dt) {}
void FootballPlayer::Face(Vec3 point, float dt) {}
float FootballPlayer::TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after, float ballRadius) const {
    return 0;
}
Vec3 FootballPlayer::ApproachBall(Vec3 point) const {
    return {};
}
Vec3 FootballPlayer::ControlPoint(float radius) const {
    return {};
}
std::string FootballPlayer::ControlAction(float height) const {
    return {};
}
void FootballPlayer::PrepareReceive(float height) {}
void FootballPlayer::FinishReceive(const std::string& action) {}
void FootballPlayer::Challenge(const std::string& state, Vec3 target) {}
void FootballPlayer::KnockDown(Vec3 impact, float impulse, float radius) {}
void FootballPlayer::OnWake() {}
void FootballPlayer::OnLateFrame() {}
float FootballPlayer::Now() {
    return 0;
}
bool FootballPlayer::RecoverChallenge() {
    return false;
}
void FootballPlayer::Slide(float delta) {}
void FootballPlayer::TurnToward(Vec3 direction, float delta) {}
Handle<Node> FootballPlayer::NearestFoot(Vec3 point) const {
    return {};
}
