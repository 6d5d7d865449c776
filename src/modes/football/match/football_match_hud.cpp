#include "modes/football/match/football_match_hud.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballMatchHUD::SetOpponent(const FootballOpponentSO* opponent) {}
void FootballMatchHUD::SetScore(int iran, int usa) {}
void FootballMatchHUD::Celebrate(bool iran) {}
void FootballMatchHUD::Event(const std::string& text, float duration) {}
void FootballMatchHUD::HideEvent() {}
void FootballMatchHUD::ShowFinal(int iran, int usa) {}
void FootballMatchHUD::SetScoreSide(bool left) {}
void FootballMatchHUD::OnFirstFrame() {}
void FootballMatchHUD::OnDestroy() {}
void FootballUITutorial::Show(bool on) {}
void FootballUITutorial::ClickOnContinue() {}
void UIFootballDifficulty::SetSelected(bool selected) {}
void UIFootballDifficulty::OnWake() {}
void UIFootballScorePanel::Initialize() {}
