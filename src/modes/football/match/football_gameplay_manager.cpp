/*
 * Answers the match's shared questions, such as the difficulty in force, the kick range and
 * whether play is on, and passes the frame callbacks on to the parts. The first frame sets up the
 * flow, the frame update drives it with the frame's time, and the late update goes to the kick. An
 * unset upgrade or coin variable reads as 0.
 */
#include "modes/football/match/football_gameplay_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/save/game_level_settings_so.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_late_order.h"
#include "modes/football/match/football_opponent_so.h"

namespace {

constexpr const char* defaultOpponentName = "آمریکا";

}  // namespace

FootballGameplayManager::FootballGameplayManager() {
    lateOrder = football_late_order::match;
    frameHits.reserve(64);
}

// The chosen setting is clamped into the list: with three levels, 5 picks index 2 and -1 picks 0.
// The fallback is static, so the returned reference outlives the call.
const FootballDifficulty& FootballGameplayManager::MatchLevel() const {
    static const FootballDifficulty fallback;
    if (difficulties.empty()) return fallback;
    const int chosen = settings ? static_cast<int>(settings->gameDifficultyType) : 0;
    return difficulties[std::clamp(chosen, 0, static_cast<int>(difficulties.size()) - 1)];
}

// One level above the chosen one while the defence is tougher; at the hardest level there is none
// above, so the chosen one stays. The opponent comes from MatchLevel and so does not change with
// it.
const FootballDifficulty& FootballGameplayManager::Level() const {
    if (tougherDefence && settings) {
        const int harder = static_cast<int>(settings->gameDifficultyType) + 1;
        if (harder >= 0 && harder < static_cast<int>(difficulties.size())) return difficulties[harder];
    }
    return MatchLevel();
}

const FootballOpponentSO* FootballGameplayManager::Opponent() const {
    return MatchLevel().opponent;
}

std::string FootballGameplayManager::OpponentName() const {
    const FootballOpponentSO* opponent = Opponent();
    return opponent ? opponent->teamName : defaultOpponentName;
}

float FootballGameplayManager::Range() const {
    return kickRange ? kickRange->GetCurrentLevelValue() : 0;
}

float FootballGameplayManager::FriendlyPace() const {
    return runningSpeed ? runningSpeed->GetCurrentLevelValue() : 0;
}

Vec3 FootballGameplayManager::ClampField(Vec3 v) const {
    // Height is dropped too. A pitch of 68 by 105 keeps x within 34 of the centre and z within
    // 52.5.
    return {std::clamp(v.x, -pitch.x / 2, pitch.x / 2), 0, std::clamp(v.z, -pitch.y / 2, pitch.y / 2)};
}

float FootballGameplayManager::UpgradeFraction(const UpgradeElementSO* upgrade) {
    if (!upgrade) return 0;
    // Level 3 of 4 gives 0.75; a highest level of 0 divides by 1 instead.
    return static_cast<float>(upgrade->GetLevel()) / static_cast<float>(std::max(upgrade->GetMaxLevel(), 1));
}

float FootballGameplayManager::Now() {
    return static_cast<float>(Time().Now());
}

int FootballGameplayManager::Coins() const {
    return coins ? coins->Value() : 0;
}

bool FootballGameplayManager::IsPlaying() const {
    return phase != Phase::Briefing && phase != Phase::Finished && Time().scale != 0;
}

void FootballGameplayManager::OnFirstFrame() {
    flow.SetUp();
}

void FootballGameplayManager::OnFrame() {
    flow.Frame(Time().Delta());
}

void FootballGameplayManager::OnLateFrame() {
    kick.LateFrame();
}

// What the match has set, its best score and its records, reaches the disk whenever the game may be closed.
void FootballGameplayManager::OnPause(bool paused) {
    if (paused) Prefs().Save();
}

void FootballGameplayManager::OnQuit() {
    Prefs().Save();
}
