#pragma once

#include "content/data/mode_data.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"
#include "modes/zombie/run/zombie_stage_settings.h"

/// The events of a zombie run that daily tasks count.
struct ZombieTags {
    TaskTypeSO kill{"Any zombie put down"};
    TaskTypeSO headshot{"A zombie put down by a shot to the head"};
    TaskTypeSO knife{"A zombie put down by the knife"};
    TaskTypeSO street{"A street cleared"};
    TaskTypeSO sideRoute{"A side street taken at a crossroads"};
    TaskTypeSO upgrade{"A survivor's upgrade bought"};
};

/// The bests and totals of zombie runs.
struct ZombieRecords {
    IntSO bestScore{"Zombie.MaxScore"};
    IntSO bestKills{"Zombie.MaxKill"};
    IntSO bestBlocks{"Zombie.MaxBlocks"};  // streets cleared in one run
    IntSO totalHeadshots{"Zombie.TotalHeadshots"};
    IntSO totalKnifeKills{"Zombie.TotalKnifeKills"};

    std::vector<IVariableSO*> Variables() {
        return {&bestScore, &bestKills, &bestBlocks, &totalHeadshots, &totalKnifeKills};
    }
};

/// The zombie mode's share of the economy, its tuning and its four kinds of zombie. The zombies' looks come from
/// their bodies, which the scene adds to each profile's `outfits`.
struct ZombieData final : ModeData {
    explicit ZombieData(IntSO& coins);

    ZombieRecords records;
    ZombieTags tags;

    StoredTrack magazines{"Zombie.MagazineLevel"};           // magazines carried, the loaded one included
    StoredTrack reloadSeconds{"Zombie.ReloadTimeLevel"};     // seconds
    StoredTrack shotRecovery{"Zombie.ShotRecoveryLevel"};    // seconds after a shot before the next action
    StoredTrack knifeRecovery{"Zombie.KnifeRecoveryLevel"};  // seconds of a swing
    StoredTrack health{"Zombie.HealthLevel"};                // hit points

    /// The run's tuning, with its four difficulty rows, the tracks, the records and the tasks.
    ZombieStageSettings settings;
    ZombieEnemyProfile biter, machete, thrower, shooter;

    const ZombieEnemyProfile& Profile(ZombieKind kind) const;

    std::vector<StoredTrack*> Tracks() override {
        return {&magazines, &reloadSeconds, &shotRecovery, &knifeRecovery, &health};
    }
    IntSO& BestScore() override { return records.bestScore; }
    std::vector<IVariableSO*> Variables() override;

private:
    void SetUpTracks();
    void SetUpTasks();
    void SetUpDifficulties();
    void SetUpProfiles();
    void SetUpRun();

    UpgradeTaskSelectionConditionSO levelsLeft;
};
