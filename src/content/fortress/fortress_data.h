#pragma once

#include "content/data/mode_data.h"
#include "content/data/records.h"

/// The events of a fortress round that daily tasks count.
struct FortressTags {
    TaskTypeSO kill{"Any kill"};
    TaskTypeSO farKill{"A kill beyond 40 m"};
    TaskTypeSO closeKill{"A kill within 30 m"};
    TaskTypeSO shooterKill{"A kill during the enemy's warning"};
    TaskTypeSO barrelKill{"A kill by a barrel's blast"};
    TaskTypeSO missileKill{"A kill by a missile"};
    TaskTypeSO roundEnd{"A round played to its end"};
    TaskTypeSO score{"A round's final score"};
    TaskTypeSO multiplier2{"The multiplier reached 2"};
    TaskTypeSO multiplier5{"The multiplier reached 5"};
    TaskTypeSO multiplier10{"The multiplier reached 10"};
    TaskTypeSO upgrade{"An upgrade bought"};
};

/// The fortress mode's share of the economy.
struct FortressData final : ModeData {
    explicit FortressData(IntSO& coins);

    Records records{"Sniper"};
    FortressTags tags;

    StoredTrack health{"Sniper.HealthLevel"};          // hits
    StoredTrack magazines{"Sniper.MagazineLevel"};     // the loaded one included
    StoredTrack reloadTime{"Sniper.ReloadTimeLevel"};  // seconds
    StoredTrack shootTime{"Sniper.ShootTimeLevel"};    // seconds between two shots
    StoredTrack sightTime{"Sniper.SightTimeLevel"};    // seconds that the aim line takes to grow

    std::vector<StoredTrack*> Tracks() override { return {&health, &magazines, &reloadTime, &shootTime, &sightTime}; }
    IntSO& BestScore() override { return records.score; }
    std::vector<IVariableSO*> Variables() override;

private:
    void SetUpTracks();
    void SetUpTasks();

    UpgradeTaskSelectionConditionSO levelsLeft;
    IntTaskSelectionConditionSO seasoned;
    IntTaskSelectionConditionSO veteran;
};
