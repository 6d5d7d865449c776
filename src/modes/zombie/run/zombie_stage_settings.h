#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/platform/haptics.h"
#include "frontend/tasks/task_type_so.h"

class BoolSO;
class DailyTaskSO;
class IntSO;
class UpgradeElementSO;
struct GameLevelSettingsSO;

/// The whole tuning of a zombie run. A run copies its difficulty row and never writes the rest.
struct ZombieStageSettings {
    /// One difficulty's row. Plain values, so that a run can copy it and rewrite its copy street by street.
    struct Difficulty {
        float roadWidth = 12;  // metres of asphalt
        int enemies = 16;      // zombies a street once the ramp is over
        int firstStreetEnemies = 5;
        int rampStreets = 5;        // streets from the first street's values to the full ones
        float openingPace = 0.72f;  // share of `pace` on the first street
        float pace = 1;             // zombie movement pace; a run's copy is rewritten for each street
        float throwerChance = 0.15f;
        float shooterChance = 0.09f;
        float macheteChance = 0.25f;  // on top of the thrower chance
        float damageMultiplier = 1;   // a run's copy is rewritten for each street
        float speedGrowthPerStreet = 0.025f;
        float maxSpeedMultiplier = 1.7f;
        int extraEnemiesPerStreet = 2;  // after the ramp
        int maxEnemies = 36;            // before upgrade extras and route effects
        float ambushChance = 0.2f;
        float sideSpawnChance = 0.55f;
        int extraEnemiesAtMaxUpgrade = 0;
        float specialChanceAtMaxUpgrade = 0;

        bool operator==(const Difficulty&) const = default;
    };

    // Walking and the street
    float streetLength = 60;           // metres from junction centre to junction centre
    float missileRadius = 5;           // metres
    float clearStreetRunSpeed = 5.2f;  // metres a second, on a cleared street and through turns
    float acceleration = 5;            // metres a second, each second
    float aimHoldDelay = 0.12f;        // seconds a still finger must stay down to brake the walk
    float aimStopSeconds = 0.48f;
    float aimResumeSeconds = 0.2f;
    float junctionSetback = 2.2f;  // metres short of the junction's edge where a street ends
    float walkSpeed = 2.8f;        // metres a second while zombies remain
    Vec2 directPursuitDistanceRange{20, 30};
    float stopDistance = 3;      // metres
    float resumeMargin = 0.35f;  // metres

    // Difficulty rows and rewards
    std::vector<Difficulty> difficulties{4};  // by `GameDifficultyType`
    std::vector<int> coinRewards{100, 200, 300, 400, 500};
    std::vector<int> healRewards{10, 20, 30, 40};
    std::vector<int> magazineRewards{2, 3};

    // Street population and the crossroads preview
    int marketExtraEnemies = 2;
    int straightPreviewEnemies = 3;
    float straightPreviewDistance = 9;
    float sideStreetPreviewDistance = 14;
    int clinicFewerEnemies = 1;
    float depotExtraThrowerChance = 0.15f;

    // End of the run
    float feedingRadius = 6;
    int maxFeeders = 4;
    float feedingDelay = 0.7f;
    float feedingStandOff = 0.95f;
    float feedingStagger = 0.12f;
    float feedingTorsoHeight = 0.6f;

    // Population, knife and zombie attacks
    float firstStreetMolotovChance = 0.5f;
    float knifeReach = 3.5f;
    float knifeExtraCooldown = 0.9f;
    float knifeSwingReductionAtMaxUpgrade = 0.14f;
    int firstShooterStreet = 2;
    int maxShootersPerStreet = 2;
    float enemyBulletHitRadius = 0.32f;
    float enemyBulletSpeed = 42;
    float knifeContact = 0.42f;  // share of the swing at which the blade meets the target
    float bulletSpeed = 95;
    float ambushWakeDistance = 13;
    float ambushRiseSeconds = 0.85f;
    float ambushStandOff = 4.2f;
    float resultDelay = 4.2f;  // seconds from the death to the results
    float groundFireSeconds = 7;
    float shotRange = 85;
    float swipeFraction = 0.075f;  // of the screen's width
    float shotKickDegrees = 2;
    float burnSeconds = 2.4f;
    float bottleFlightSeconds = 1.1f;
    float bottleArc = 2.4f;
    float fireRadius = 2.8f;

    // Feedback, upgrades, records and tasks
    const BoolSO* vibrationEnabled = nullptr;
    HapticImpact shotHaptic = HapticImpact::Light;
    HapticImpact knifeHaptic = HapticImpact::Medium;
    HapticImpact hitHaptic = HapticImpact::Heavy;
    const UpgradeElementSO* magazines = nullptr;  // magazines carried
    const UpgradeElementSO* reloadSeconds = nullptr;
    const UpgradeElementSO* shotRecovery = nullptr;   // seconds after a shot before the next action
    const UpgradeElementSO* knifeRecovery = nullptr;  // seconds of the swing, and the base of its cooldown
    const UpgradeElementSO* health = nullptr;
    const GameLevelSettingsSO* levelSettings = nullptr;
    IntSO* bestKills = nullptr;
    IntSO* bestBlocks = nullptr;
    IntSO* totalHeadshots = nullptr;
    IntSO* totalKnifeKills = nullptr;
    IntSO* bestScore = nullptr;
    DailyTaskSO* dailyTasks = nullptr;
    TaskTags killTaskTypes;
    TaskTags headshotTaskTypes;
    TaskTags knifeTaskTypes;
    TaskTags streetTaskTypes;
    TaskTags sideRouteTaskTypes;

    /// The levels bought over the five tracks as a share of all their levels; 0 when none has levels.
    float UpgradeProgress() const;
    /// One preset haptic impact, when vibration is on.
    void Pulse(HapticImpact impact) const;
};
