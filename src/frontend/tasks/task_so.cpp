/*
 * Holds the arithmetic of one task: its possible targets, its progress and whether it can still be
 * finished. The pool asks templates for their range, then runs Initialize, TaskDone and Reset on
 * copies. TaskDone and Reset report a change through onProgressChanged, while RestoreProgress sets
 * the state silently.
 */
#include "frontend/tasks/task_so.h"

#include "engine/scene/world.h"

int TaskSO::AvailableProgress() const {
    int available = TaskSelectionConditionSO::unlimited;
    for (const TaskSelectionConditionSO* condition : selectionConditions) {
        if (!condition || !condition->IsAvailable()) return 0;
        available = Clamp(condition->RemainingProgress(), 0, available);
    }
    return available;
}

bool TaskSO::CanFinish() const {
    // A complete task counts as finishable even if its conditions lapse. The sum is 64-bit because
    // the available progress may be the int maximum.
    return IsComplete() || std::int64_t{currentNumber} + AvailableProgress() >= selectedNumberNeed;
}

std::optional<TaskSO::TargetRange> TaskSO::TryGetTargetRange(bool checkSelectionConditions) const {
    const int step = std::max(numberNeedRound, 1);
    const auto [low, high] = std::minmax(numberNeedMinMax.first, numberNeedMinMax.second);
    const int top = checkSelectionConditions ? std::min(high, AvailableProgress()) : high;
    // Rounds the low end up and the high end down to multiples of the step. For 7 to 20 with step
    // 5, first is 6 / 5 + 1 = 2 and last is 4, so the targets are 10, 15 and 20. With only 12
    // still possible, last is 2 and just 10 remains.
    const TargetRange range{.first = (std::max(low, 1) - 1) / step + 1, .last = top / step, .step = step};
    if (range.last < range.first) return std::nullopt;
    return range;
}

void TaskSO::Initialize() {
    if (selectedNumberNeed > 0) return;
    const auto range = TryGetTargetRange(/*checkSelectionConditions=*/true);
    if (!range) {
        Log::Warning("Daily task '{}' has no positive multiple of numberNeedRound in its range.", name);
        return;
    }
    const int multiple = range->first + Rng().Range(0, range->last - range->first + 1);
    RestoreProgress(range->step * multiple, 0, /*claimed=*/false);
}

bool TaskSO::TaskDone(const TaskTags& tags, int amount) {
    if (amount <= 0 || selectedNumberNeed <= 0 || IsComplete() || rewardClaimed) return false;
    const auto isReported = [&](const TaskTypeSO* tag) { return tag && std::ranges::find(tags, tag) != tags.end(); };
    if (!std::ranges::all_of(conditions, isReported)) return false;

    const int progress = std::max(currentNumber, 0);
    // Capping the amount before adding avoids overflow and stops at the target: at 8 of 10, a
    // report of 5 adds 2.
    currentNumber = progress + std::min(amount, selectedNumberNeed - progress);
    if (onProgressChanged) onProgressChanged();
    return true;
}

void TaskSO::Reset() {
    if (IsComplete() || rewardClaimed || currentNumber <= 0) return;
    currentNumber = 0;
    if (onProgressChanged) onProgressChanged();
}

void TaskSO::RestoreProgress(int target, int progress, bool claimed) {
    selectedNumberNeed = target;
    currentNumber = Clamp(progress, 0, target);
    // IsComplete reads the two fields set above, so this comes last. A claim on 4 of 10 is
    // dropped.
    rewardClaimed = claimed && IsComplete();
}
