#pragma once

#include "engine/platform/haptics.h"
#include "foundation/audio/sound_setting.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/round/fortress_bindings.h"

class BoolSO;
class DailyTaskSO;
class HeroMagazine;
class IntSO;

/// Keeps the round's score. Good shots in a row fill a ring; a full ring gives magazines, and the shot after it
/// raises the multiplier.
class ScoreSystem : public Component, public IShotStreak {
public:
    static inline Handle<ScoreSystem> instance;

    Handle<HeroMagazine> heroMagazine;
    int ringPerCircleX = 10;
    TaskTags scoreTaskTypes;  // reported with the final score
    // Reported when the multiplier reaches that number.
    TaskTags scoreX2TaskTypes;
    TaskTags scoreX5TaskTypes;
    TaskTags scoreX10TaskTypes;
    // The records, each optional. Accuracy and distance are those of the round with the most kills.
    IntSO* maxScore = nullptr;
    IntSO* maxKill = nullptr;
    IntSO* maxKillAccuracy = nullptr;
    IntSO* maxKillInARow = nullptr;
    IntSO* maxKillDistance = nullptr;
    const BoolSO* isVibrate = nullptr;
    SoundSetting addCircleXSound;
    SoundSetting subCircleXSound;
    HapticPattern addCircleXVibratePattern;
    HapticPattern subCircleXVibratePattern;

    int Score() const { return tally.score; }
    int KilledEnemy() const { return tally.killedEnemy; }
    int Multiplier() const { return tally.circleX; }

    /// Adds the points times the multiplier.
    void AddScore(int addScore);
    void AddKillDistance(float distance);
    void GoodShot();
    void BadShot(bool countForAccuracy) override;

    void ReportFinalScore(DailyTaskSO* dailyTasks) const;
    void UpdateMaxScores() const;
    void ResetValues();

protected:
    void OnWake() override;
    void OnFirstFrame() override { ResetValues(); }

private:
    struct Tally {
        int circleX = 1;
        int ring = 0;
        int score = 0;
        int killedEnemy = 0;
        int totalShots = 0;
        int currentKillInARow = 0;
        int bestKillInARow = 0;
        float totalKillDistance = 0;
        int recordedKillDistances = 0;
    };

    void RaiseMultiplier();
    void ReportMultiplierTasks() const;

    Tally tally;
};
