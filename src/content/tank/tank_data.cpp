#include "content/tank/tank_data.h"

TankData::TankData(IntSO& coins) : ModeData(coins, "Tank") {
    unlockPrices = {0, 4000, 10000, 22000};
    SetUpTracks();
    SetUpTasks();
    SetUpRun();
}

std::vector<IVariableSO*> TankData::Variables() {
    std::vector<IVariableSO*> variables = records.Variables();
    for (StoredTrack* track : Tracks()) variables.push_back(&track->level);
    return variables;
}

void TankData::SetUpTracks() {
    // clang-format off
    // Each level is {value, price}.
    health.levels          = {{100,   0}, {130,  700}, {165,  1600}, {200,  3200}, {250,  5500}, {300,  9000}};
    shellCapacity.levels   = {{20,    0}, {25,   500}, {30,   1200}, {36,   2400}, {43,   4000}, {50,   6500}};
    shellReload.levels     = {{2,     0}, {1.7f, 600}, {1.45f,1400}, {1.2f, 2800}, {1,    4500}, {0.8f, 7500}};
    heatDuration.levels    = {{0.5f,  0}, {0.7f, 400}, {0.9f, 1000}, {1.15f,2000}, {1.4f, 3500}, {1.7f, 6000}};
    laneChangeSpeed.levels = {{12,    0}, {13.5f,300}, {15,    800}, {17,   1600}, {19,   3000}, {21,   5000}};
    // clang-format on
    health.isInt = true;
    shellCapacity.isInt = true;
    for (StoredTrack* track : Tracks()) {
        track->dailyTaskEntity = &tasks;
        track->upgradeTaskTypes = {&tags.upgrade};
    }
}

void TankData::SetUpTasks() {}

void TankData::SetUpRun() {
    upgrades = {.shellCapacity = &shellCapacity,
                .shellReload = &shellReload,
                .heatDuration = &heatDuration,
                .laneChangeSpeed = &laneChangeSpeed,
                .health = &health};
    for (StoredTrack* track : Tracks()) upgrades.savedLevels.push_back(&track->level);

    progress = {.maxScore = &records.score,
                .maxKill = &records.kills,
                .maxKillAccuracy = &records.accuracy,
                .maxKillInARow = &records.killsInARow,
                .maxKillDistance = &records.distance,
                .dailyTasks = &tasks,
                .killTasks = {&tags.kill},
                .scoreTasks = {&tags.score},
                .endTasks = {&tags.runEnd},
                .cannonHitTasks = {&tags.cannonHit},
                .circleTasks = {&tags.fullRing}};
}
