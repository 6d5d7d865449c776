#include "modes/football/match/football_match_flow.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballMatchFlow::SetUp() {}
void FootballMatchFlow::Frame(float dt) {}
void FootballMatchFlow::StartGame() {}
void FootballMatchFlow::Possess(FootballPlayer& p, Vec3 direction) {}
void FootballMatchFlow::FinishMatch() {}
std::string FootballMatchFlow::BuildMatchReport() const {
    return {};
}
void FootballMatchFlow::ShowGameplayUI(bool on) {}
FootballPlayer& FootballMatchFlow::Add(const Template& footballer) {
    throw 0;
}  // NOLINT
void FootballMatchFlow::RefreshHUD() {}
void FootballMatchFlow::RoundMessage(const std::string& message) {}
void FootballMatchFlow::Replay() {}
void FootballMatchFlow::Exit() {}
bool FootballMatchFlow::SpendMissile() {
    return false;
}
void FootballMatchFlow::MissileImpact(Vec3 point) {}
Routine FootballMatchFlow::FullTimeWhistle() {
    co_return;
}
void FootballMatchFlow::PlacePitchFrame() {}
