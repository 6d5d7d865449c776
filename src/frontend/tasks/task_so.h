#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "frontend/tasks/task_selection_condition_so.h"
#include "frontend/tasks/task_type_so.h"

/// Also the slot of the day that a task can fill.
enum class TaskDifficultyType { Easy, Medium, Hard };
inline constexpr int taskSlotCount = 3;

/// What a task counts. It only keeps the tasks of one day different; `None` may repeat.
enum class TaskTargetType {
    None,
    KillNumber,
    KillExpert,
    KillWithPower,
    Power,
    Environment,
    Precision,
    Earn,
    End,
    Upgrade,
    ScoreX,
    FootballPass,
    FootballGoal,
    FootballWin,
    FootballStreak,
};

/// A daily task. Content makes templates, which never change; the pool plays the day on copies of them.
struct TaskSO {
    /// The targets `step * first` to `step * last`.
    struct TargetRange {
        int first = 0;
        int last = 0;
        int step = 1;
    };

    std::string name;
    std::string persistenceId;  // how the save knows it; `name` when empty
    std::string taskName;
    std::string taskExplain;  // shown in place of `taskName` unless empty; "{number}" stands for the target
    Sprite icon;
    TaskDifficultyType difficulty = TaskDifficultyType::Easy;
    TaskTargetType taskTargetType = TaskTargetType::None;
    TaskTags conditions;  // a report counts when it carries all of these, so with none every report counts
    std::vector<const TaskSelectionConditionSO*> selectionConditions;
    int rewardCoin = 100;
    bool shouldCompleteInOneGame = false;
    std::pair<int, int> numberNeedMinMax{1, 1};  // the ends of the target's range, in either order
    int numberNeedRound = 1;                     // the target is a multiple of this

    // The state of a copy.
    int selectedNumberNeed = 0;  // the target; 0 until one is drawn
    int currentNumber = 0;
    bool rewardClaimed = false;
    std::function<void()> onProgressChanged;

    const std::string& PersistenceId() const { return persistenceId.empty() ? name : persistenceId; }
    /// What a claim pays, which is never negative.
    int Reward() const { return rewardCoin > 0 ? rewardCoin : 0; }
    bool IsComplete() const { return selectedNumberNeed > 0 && currentNumber >= selectedNumberNeed; }
    bool RewardClaimed() const { return rewardClaimed; }
    bool CanClaimReward() const { return IsComplete() && !rewardClaimed; }
    /// The progress that the selection conditions still allow.
    int AvailableProgress() const;
    bool CanFinish() const;
    /// None when the range holds no positive multiple of the step.
    std::optional<TargetRange> TryGetTargetRange(bool checkSelectionConditions) const;

    /// Draws the target, unless there is one.
    void Initialize();
    /// Returns whether the report counted.
    bool TaskDone(const TaskTags& tags, int amount);
    /// Clears the progress of an unfinished task.
    void Reset();
    void RestoreProgress(int target, int progress, bool claimed);
    void MarkRewardClaimed() { rewardClaimed = true; }
};
