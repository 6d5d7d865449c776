/*
 * Works out whether a task's conditions hold and how much progress they leave.
 */
#include "frontend/tasks/task_selection_condition_so.h"

#include <algorithm>
#include <cstdint>

#include "frontend/upgrades/upgrade_element_so.h"

bool IntTaskSelectionConditionSO::IsAvailable() const {
    return value && value->Value() >= minimumValue;
}

int UpgradeTaskSelectionConditionSO::RemainingProgress() const {
    std::int64_t remaining = 0;
    for (auto track = upgrades.begin(); track != upgrades.end(); ++track) {
        // A track listed twice counts once: A, A, B with 3 and 2 levels left give 5, not 8.
        const bool counted = std::find(upgrades.begin(), track, *track) != track;
        if (*track && !counted) remaining += (*track)->GetRemainingUpgradeCount();
    }
    return static_cast<int>(std::min<std::int64_t>(remaining, unlimited));
}
