/*
 * Turns hits, misses and kills into a score, and a finished run into records and daily task
 * progress. Each hit lengthens the streak, which drives the ring and the multiplier; a kill is
 * paid at the multiplier of that moment. Initialize must come first, because hits and kills are
 * ignored until it has supplied a game that is playing. The HUD, the sounds and the progress asset
 * are optional.
 */
#include "modes/tank/match/tank_score_system.h"

#include "foundation/audio/vibration.h"
#include "foundation/variables/variable_so.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/hud/tank_ui_score.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_progress_so.h"

namespace Tulvarin::TankMode {

void TankScoreSystem::Initialize(TankGameplayManager& manager) {
    game = manager;
    streak = ring = score = kills = soldierKills = tankKills = cannonShots = cannonHits = bestStreak = 0;
    killDistance = 0;
    multiplier = 1;
    if (const auto hud = TankUIScore::Instance) {
        hud->SetMultiplier(1, 0, /*animation=*/false);
        hud->SetScore(0, /*animation=*/false);
    }
}

bool TankScoreSystem::IsPlaying() const {
    return game && game->IsPlaying();
}

void TankScoreSystem::Report(const TaskTags& tags, int amount) const {
    if (progress) progress->Report(tags, amount);
}

void TankScoreSystem::CannonHit() {
    if (!IsPlaying()) return;
    cannonHits = WrappingAdd(cannonHits, 1);
    bestStreak = std::max(bestStreak, ++streak);
    if (progress) Report(progress->cannonHitTasks, 1);
    // The fifth hit in a row gives ring 5, not 0, and the sixth gives ring 1. The multiplier is
    // raised before the badge is shown, so the fifth hit displays a full ring together with the
    // new multiplier 2.
    ring = (streak - 1) % ringsPerMultiplier + 1;
    if (streak % ringsPerMultiplier == 0) RaiseMultiplier();
    ShowMultiplier();
}

void TankScoreSystem::RaiseMultiplier() {
    ++multiplier;
    game->weapons->AddShells(shellsPerFullRing, /*streakReward=*/true);
    if (progress) Report(progress->circleTasks, 1);
    if (addCircleXSound) addCircleXSound->Play(*this);
    Vibrate(isVibrate, addCircleXVibratePattern);
}

void TankScoreSystem::ShowMultiplier() const {
    // The latest state of the streak replaces whatever the badge was still stepping through.
    if (TankUIScore::Instance) TankUIScore::Instance->ShowLatestMultiplier(multiplier, ring);
}

void TankScoreSystem::ResetStreak() {
    // Read before the fields are cleared, so that repeated misses neither replay the sound nor
    // vibrate again.
    const bool hadStreak = streak != 0 || multiplier != 1;
    streak = 0;
    multiplier = 1;
    ring = 0;
    if (!hadStreak) return;
    if (subCircleXSound) subCircleXSound->Play(*this);
    Vibrate(isVibrate, subCircleXVibratePattern);
    ShowMultiplier();
}

void TankScoreSystem::EnemyKilled(int points, float distance, TankEnemyKind kind) {
    if (!IsPlaying()) return;
    kills = WrappingAdd(kills, 1);
    killDistance += std::max(0.0f, distance);
    if (kind == TankEnemyKind::Soldier || kind == TankEnemyKind::Bazooka) soldierKills = WrappingAdd(soldierKills, 1);
    if (kind == TankEnemyKind::Tank) tankKills = WrappingAdd(tankKills, 1);
    // With multiplier 3, a 50-point kill adds 150.
    score = WrappingAdd(score, WrappingMul(std::max(0, points), multiplier));
    if (TankUIScore::Instance) TankUIScore::Instance->SetScore(score, /*animation=*/true);
    if (progress) Report(progress->killTasks, 1);
}

void TankScoreSystem::SaveResults() const {
    if (!progress) return;
    SetHigher(progress->maxScore, score);
    SetHigher(progress->maxKillInARow, bestStreak);
    // Accuracy and distance describe the run that set the kill record, so they are overwritten
    // along with it even when they are lower. For example, 7 hits from 9 shots store 78.
    if (IntSO* maxKill = progress->maxKill; maxKill && kills > maxKill->Value()) {
        maxKill->SetValue(kills);
        if (progress->maxKillAccuracy) {
            const float accuracy = cannonShots > 0 ? static_cast<float>(cannonHits) * 100.0f / cannonShots : 0.0f;
            progress->maxKillAccuracy->SetValue(RoundToInt(accuracy));
        }
        if (progress->maxKillDistance) progress->maxKillDistance->SetValue(RoundToInt(killDistance / kills));
    }
    // A score of 0 reports nothing, but the finished run still counts. Each call reports again, so
    // call this once a run.
    Report(progress->scoreTasks, score);
    Report(progress->endTasks, 1);
}

void TankScoreSystem::SetHigher(IntSO* record, int value) {
    if (record && record->Value() < value) record->SetValue(value);
}

}  // namespace Tulvarin::TankMode
