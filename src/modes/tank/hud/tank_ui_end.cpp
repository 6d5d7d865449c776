/*
 * Fills the results screen with two names, a score and a Persian sentence on what the run
 * destroyed. UpdateUI asks FramedKills whether there is anything to tell, and only then has
 * GetTankKill word it. Outside daily missions the soldier and tank counts come from the match's
 * score system.
 */
#include "modes/tank/hud/tank_ui_end.h"

#include <fmt/core.h>

#include "foundation/save/game_level_settings_so.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_score_system.h"

using Tulvarin::TankMode::TankGameplayManager;

namespace {

constexpr char opening[] = "در جریان حملات امروز، ";
constexpr char soldiersPart[] = "{0} سرباز آمریکایی";
constexpr char joiner[] = " و ";
constexpr char tanksPart[] = "{0} تانک";
constexpr char closing[] = "، به زباله دان تاریخ پیوستند.";

}  // namespace

void TankUIEnd::OnWake() {
    UIEnd::OnWake();
    Instance = this;
}

void TankUIEnd::OnDisable() {
    UIEnd::OnDisable();
    Instance = nullptr;
}

void TankUIEnd::UpdateUI(int killNumber, int score) {
    std::string first = GetName();
    std::string second = GetSecondName(first);
    std::string report = FramedKills(killNumber) > 0 ? GetTankKill(killNumber) : "";
    Present(score, std::move(first), std::move(second), std::move(report));
}

std::string TankUIEnd::GetSecondName(const std::string& first) const {
    std::string second = GetName();
    // The limit ends the loop when the draws keep repeating; the two names are then the same.
    for (int i = 0; i < nameRedraws && second == first; ++i) second = GetName();
    return second;
}

int TankUIEnd::FramedKills(int killNumber) const {
    if (isDailyMission) return killNumber;
    const Handle<TankGameplayManager> match = TankGameplayManager::Instance;
    // A 0 here also keeps UpdateUI from calling GetTankKill, which reads the match and its score
    // system untested.
    if (!match || !match->scoreSystem) return 0;
    return match->scoreSystem->SoldierKills() + match->scoreSystem->TankKills();
}

std::string TankUIEnd::GetTankKill(int killNumber) const {
    if (isDailyMission || gameLevelSettings->gameType != GameType::Tank) return GetKill(killNumber);
    const auto& score = *TankGameplayManager::Instance->scoreSystem;
    return FormatTankKills(score.SoldierKills(), score.TankKills());
}

std::string TankUIEnd::FormatTankKills(int soldiers, int tanks) {
    std::string parts = soldiers >= 1 ? fmt::format(soldiersPart, soldiers) : "";
    // 3 soldiers and 1 tank give both parts with the joiner between; 0 and 2 give the tank part
    // alone.
    if (tanks >= 1) parts += (parts.empty() ? "" : joiner) + fmt::format(tanksPart, tanks);
    return parts.empty() ? "" : opening + parts + closing;
}
