#pragma once

#include "content/data/mode_data.h"
#include "content/data/records.h"
#include "modes/tank/match/tank_progress_so.h"
#include "modes/tank/match/tank_upgrade_set_so.h"

/// The events of a tank run that daily tasks count.
struct TankTags {
    TaskTypeSO kill{"Any kill on the road"};
    TaskTypeSO cannonHit{"A shell that caught an enemy"};
    TaskTypeSO fullRing{"Five hits in a row"};
    TaskTypeSO runEnd{"A run driven to its end"};
    TaskTypeSO score{"A run's final score"};
    TaskTypeSO upgrade{"A tank upgrade bought"};
};

/// The tank mode's share of the economy.
struct TankData final : ModeData {
    explicit TankData(IntSO& coins);

    Records records{"Tank"};
    TankTags tags;

    StoredTrack health{"Tank.HealthLevel"};                // hit points
    StoredTrack shellCapacity{"Tank.ShellCapacityLevel"};  // shells
    StoredTrack shellReload{"Tank.ShellReloadLevel"};      // seconds
    StoredTrack heatDuration{"Tank.HeatDurationLevel"};    // seconds of fire from cold to overheated
    StoredTrack laneChangeSpeed{"Tank.LaneChangeLevel"};   // metres a second

    /// The tracks and records as the run reads them.
    Tulvarin::TankMode::TankUpgradeSetSO upgrades;
    Tulvarin::TankMode::TankProgressSO progress;

    std::vector<StoredTrack*> Tracks() override {
        return {&health, &shellCapacity, &shellReload, &heatDuration, &laneChangeSpeed};
    }
    IntSO& BestScore() override { return records.score; }
    std::vector<IVariableSO*> Variables() override;

private:
    void SetUpTracks();
    void SetUpTasks();
    void SetUpRun();

    UpgradeTaskSelectionConditionSO levelsLeft;
    IntTaskSelectionConditionSO ringer;
};
