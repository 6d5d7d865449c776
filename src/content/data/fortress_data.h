#pragma once

#include "content/data/records.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"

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

/// An upgrade track together with its stored level.
struct StoredTrack : UpgradeElementSO {
    explicit StoredTrack(std::string key) : level(std::move(key)) { levelEntity = &level; }

    IntSO level;
};

/// The fortress mode's share of the economy.
struct FortressData {
    explicit FortressData(IntSO& coins);

    std::vector<int> unlockPrices;  // by difficulty
    Records records{"Sniper"};
    FortressTags tags;
    DailyTaskSO tasks{"Sniper"};

    StoredTrack health{"Sniper.HealthLevel"};          // hits
    StoredTrack magazines{"Sniper.MagazineLevel"};     // the loaded one included
    StoredTrack reloadTime{"Sniper.ReloadTimeLevel"};  // seconds
    StoredTrack shootTime{"Sniper.ShootTimeLevel"};    // seconds between two shots
    StoredTrack sightTime{"Sniper.SightTimeLevel"};    // seconds that the aim line takes to grow

    std::array<StoredTrack*, 5> Tracks() { return {&health, &magazines, &reloadTime, &shootTime, &sightTime}; }
    std::vector<IVariableSO*> Variables();

private:
    void SetUpTracks();
    void SetUpTasks();

    UpgradeTaskSelectionConditionSO levelsLeft;
    IntTaskSelectionConditionSO seasoned;
    IntTaskSelectionConditionSO veteran;
};
