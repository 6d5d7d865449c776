#pragma once

#include <vector>

#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"

/// An upgrade track together with its stored level.
struct StoredTrack : UpgradeElementSO {
    explicit StoredTrack(std::string key) : level(std::move(key)) { levelEntity = &level; }

    IntSO level;
};

/// One mode's share of the economy: the prices of its difficulties, its upgrade tracks, its daily tasks and its
/// records. The menu, the round's shared screens, the save and the tools read a mode through this alone; each mode's
/// folder fills one in, with its tuning and its texts.
struct ModeData {
    /// `owner` begins the stored keys of the mode's tasks.
    ModeData(IntSO& coins, std::string owner) : tasks(std::move(owner)) { tasks.coin = &coins; }
    virtual ~ModeData() = default;
    ModeData(const ModeData&) = delete;
    ModeData& operator=(const ModeData&) = delete;

    std::vector<int> unlockPrices;  // by difficulty
    DailyTaskSO tasks;

    /// In the order in which the upgrade window lists them.
    virtual std::vector<StoredTrack*> Tracks() = 0;
    /// The best score of a round, which the results screen sets against the new one.
    virtual IntSO& BestScore() = 0;
    /// Every value of the mode that the save keeps.
    virtual std::vector<IVariableSO*> Variables() = 0;
};
