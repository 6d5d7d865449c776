#pragma once

#include "foundation/variables/variable_so.h"
#include "frontend/tasks/task_type_so.h"

class DailyTaskSO;

/// One level of a track.
struct Upgrade {
    float value = 0;  // in the units of whoever reads it
    int cost = 0;     // coins; never charged for the first level
};

/// An upgrade track: one value of a mode that the player raises level by level.
class UpgradeElementSO {
public:
    IntSO* levelEntity = nullptr;  // the index of the level reached
    bool isInt = false;            // values are shown as whole numbers
    std::vector<::Upgrade> levels;
    DailyTaskSO* dailyTaskEntity = nullptr;  // hears of purchases, if set
    TaskTags upgradeTaskTypes;

    /// Within the track, whatever is stored.
    int GetLevel() const;
    int GetMaxLevel() const;
    float GetCurrentLevelValue() const;
    /// The current value at the last level.
    float GetNextLevelValue() const;

    bool CanUpgrade() const { return levelEntity && GetLevel() < GetMaxLevel(); }
    int GetRemainingUpgradeCount() const { return CanUpgrade() ? GetMaxLevel() - GetLevel() : 0; }
    /// 0 at the last level.
    int GetUpgradePrice() const { return CanUpgrade() ? levels[GetLevel() + 1].cost : 0; }
    bool IsAffordable(int coins) const { return CanUpgrade() && coins >= GetUpgradePrice(); }

    std::string GetValueText(float value) const;
    std::string GetCurrentLevelValueText() const { return GetValueText(GetCurrentLevelValue()); }
    std::string GetNextLevelValueText() const { return GetValueText(GetNextLevelValue()); }

    /// Raises the level, for nothing.
    void Upgrade();
    /// Takes the price and raises the level, which reach the disk in one flush. False when the balance is short.
    bool Buy(IntSO& coin);

private:
    void BringTasksUpToDate() const;
    void RaiseLevel() const;
};
