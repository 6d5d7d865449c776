#pragma once

#include <array>

#include "content/data/mode_data.h"
#include "modes/football/body/football_team_kit.h"
#include "modes/football/match/football_opponent_so.h"
#include "modes/football/match/football_records_so.h"
#include "modes/football/match/football_tuning.h"

/// The events of a match that daily tasks count.
struct FootballTags {
    TaskTypeSO pass{"A completed pass"};
    TaskTypeSO goal{"A goal of Iran's"};
    TaskTypeSO twoGoals{"Two goals in a row"};
    TaskTypeSO threeGoals{"Three goals in a row"};
    TaskTypeSO fourGoals{"Four goals in a row"};
    TaskTypeSO finish{"A match played to full time"};
    TaskTypeSO win{"A match won"};
    TaskTypeSO upgrade{"An upgrade bought for the team"};
};

/// The football records and the best score, each stored under its own name.
struct FootballRecordValues {
    IntSO bestScore{"Football.MaxScore"};
    IntSO mostPasses{"Football.MostPasses"};
    IntSO fewestPassesToGoal{"Football.FewestPassesToGoal", -1};
    IntSO longestGoalStreak{"Football.LongestGoalStreak"};
    FloatSO fastestGoal{"Football.FastestGoal"};

    std::vector<IVariableSO*> Variables() {
        return {&bestScore, &mostPasses, &fewestPassesToGoal, &longestGoalStreak, &fastestGoal};
    }
};

/// The football mode's share of the economy, its tuning, its opponents and its kits.
struct FootballData final : ModeData {
    explicit FootballData(IntSO& coins);

    FootballRecordValues values;
    FootballRecordsSO records;
    FootballTags tags;

    StoredTrack kickRange{"Football.KickRangeLevel"};        // metres of every kick
    StoredTrack curveAngle{"Football.CurveAngleLevel"};      // degrees of the fullest bend
    StoredTrack curveTime{"Football.CurveTimeLevel"};        // seconds a kick may be held
    StoredTrack runningSpeed{"Football.RunningSpeedLevel"};  // m/s of Iran's players
    StoredTrack ballCount{"Football.BallCountLevel"};        // attacks a match

    /// The match's tuning, with its four difficulty rows, each with its opponent.
    FootballTuning tuning;
    /// Named and flagged from the start; dressed only by `DrawKits`.
    std::array<FootballOpponentSO, 4> opponents;
    /// Empty until `DrawKits`.
    FootballTeamKit kit;

    /// Draws every team's kits and shirts, once. They take several megabytes, which only a match needs, so they wait
    /// for the first footballer to be built.
    void DrawKits();

    std::vector<StoredTrack*> Tracks() override {
        return {&kickRange, &curveAngle, &curveTime, &runningSpeed, &ballCount};
    }
    IntSO& BestScore() override { return values.bestScore; }
    std::vector<IVariableSO*> Variables() override;

private:
    void SetUpTracks();
    void SetUpTasks();
    void SetUpDifficulties();

    UpgradeTaskSelectionConditionSO levelsLeft;
    bool kitsDrawn = false;
};
