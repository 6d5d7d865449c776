/*
 * Keeps one tally for the round and passes its changes on to the score display. Kills drive the
 * streak, the ring and the multiplier, while points are added apart from them at the multiplier of
 * that moment. The records are written when UpdateMaxScores is called. ResetValues runs on the
 * first frame, so UIScore::Instance has to be set by then.
 */
#include "modes/fortress/score_system.h"

#include "foundation/audio/vibration.h"
#include "foundation/variables/variable_so.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/round/ui_score.h"

namespace {

/// True if the record was beaten.
bool SetIfHigher(IntSO* record, int currentValue) {
    // An unset record counts as not beaten.
    const bool beaten = record && currentValue > record->Value();
    if (beaten) record->SetValue(currentValue);
    return beaten;
}

float Mean(float total, int count) {
    return count == 0 ? 0 : total / static_cast<float>(count);
}

}  // namespace

void ScoreSystem::OnWake() {
    instance = this;
    IShotStreak::Current = this;
}

void ScoreSystem::ResetValues() {
    tally = {};
    UIScore::Instance->SetMultiplier(tally.circleX, tally.ring, false);
    UIScore::Instance->SetScore(tally.score, false);
}

void ScoreSystem::AddScore(int addScore) {
    // 50 points at a multiplier of 3 add 150. The saturating sums stop at the limit of an int
    // instead of overflowing.
    tally.score = SaturatingAdd(tally.score, SaturatingMul(addScore, tally.circleX));
    UIScore::Instance->SetScore(tally.score, true);
}

void ScoreSystem::AddKillDistance(float distance) {
    // Counted apart from the kills, so a kill whose distance is not reported does not pull the
    // mean down.
    ++tally.recordedKillDistances;
    tally.totalKillDistance += std::max(distance, 0.0f);
}

void ScoreSystem::GoodShot() {
    ++tally.killedEnemy;
    ++tally.totalShots;
    tally.bestKillInARow = std::max(tally.bestKillInARow, ++tally.currentKillInARow);

    ++tally.ring;
    // With 10 to a ring, the tenth good shot fills it and earns magazines at the present
    // multiplier. The eleventh raises the multiplier to 2 and is itself the first of the new ring,
    // which is full at the twentieth.
    if (tally.ring == ringPerCircleX) heroMagazine->AddMagazineFromScore(tally.circleX);
    if (tally.ring > ringPerCircleX) RaiseMultiplier();
    UIScore::Instance->SetMultiplier(tally.circleX, tally.ring, true);
}

void ScoreSystem::RaiseMultiplier() {
    ++tally.circleX;
    tally.ring = 1;
    ReportMultiplierTasks();
    addCircleXSound.Play(*this);
    Vibrate(isVibrate, addCircleXVibratePattern);
}

void ScoreSystem::ReportMultiplierTasks() const {
    if (!GameplayManager::Instance) return;
    // The multiplier climbs by one at a time, so an exact match reports once in a climb. After a
    // bad shot the next climb reports again.
    if (tally.circleX == 2) GameplayManager::Instance->ReportDailyTask(scoreX2TaskTypes, 1);
    if (tally.circleX == 5) GameplayManager::Instance->ReportDailyTask(scoreX5TaskTypes, 1);
    if (tally.circleX == 10) GameplayManager::Instance->ReportDailyTask(scoreX10TaskTypes, 1);
}

void ScoreSystem::BadShot(bool countForAccuracy) {
    if (countForAccuracy) ++tally.totalShots;
    tally.currentKillInARow = 0;
    tally.circleX = 1;
    tally.ring = 0;
    subCircleXSound.Play(*this);
    Vibrate(isVibrate, subCircleXVibratePattern);
    UIScore::Instance->SetMultiplier(tally.circleX, tally.ring, true);
}

void ScoreSystem::ReportFinalScore(DailyTaskSO* dailyTasks) const {
    if (dailyTasks && !scoreTaskTypes.empty()) dailyTasks->TaskDone(scoreTaskTypes, tally.score);
}

void ScoreSystem::UpdateMaxScores() const {
    SetIfHigher(maxScore, tally.score);
    SetIfHigher(maxKillInARow, tally.bestKillInARow);
    // Accuracy and distance belong to the record for kills, so a round that merely equals it
    // leaves them alone, as does an unset maxKill.
    if (!SetIfHigher(maxKill, tally.killedEnemy)) return;

    // 18 kills in 24 shots give 75.
    const float accuracy = Mean(static_cast<float>(tally.killedEnemy), tally.totalShots) * 100;
    const float distance = Mean(tally.totalKillDistance, tally.recordedKillDistances);
    if (maxKillAccuracy) maxKillAccuracy->SetValue(RoundToInt(accuracy));
    if (maxKillDistance) maxKillDistance->SetValue(RoundToInt(distance));
}
