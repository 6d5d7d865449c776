/*
 * Picks at most one template for each difficulty. Chance comes from shuffling the candidates; the
 * search then goes through them in that order until the day is full or no combination is left.
 * Retained tasks are in the selection from the start, so their target types are ruled out for the
 * other slots.
 */
#include "frontend/tasks/task_draw.h"

#include "engine/scene/world.h"

namespace {

using Buckets = std::array<std::vector<const TaskSO*>, taskSlotCount>;

Buckets ShuffledCandidates(std::span<const TaskSO> templates) {
    Buckets buckets;
    for (const TaskSO& task : templates) {
        const int slot = static_cast<int>(task.difficulty);
        if (slot < 0 || slot >= taskSlotCount) continue;
        // A range that is empty even without conditions is a content error and is logged. One
        // emptied only by the conditions leaves the task out of this draw silently.
        if (!task.TryGetTargetRange(/*checkSelectionConditions=*/false)) {
            Log::Warning("Daily task '{}' has no valid rounded target and will be skipped.", task.name);
        } else if (task.TryGetTargetRange(/*checkSelectionConditions=*/true)) {
            buckets[slot].push_back(&task);
        }
    }
    for (auto& bucket : buckets) Rng().Shuffle(bucket);
    return buckets;
}

bool RepeatsTargetType(const TaskSO& candidate, const TaskSelection& selection) {
    const auto isSameKind = [&](const TaskSO* task) {
        return task && task->taskTargetType == candidate.taskTargetType;
    };
    return candidate.taskTargetType != TaskTargetType::None && std::ranges::any_of(selection, isSameKind);
}

/// Depth first. Of the fullest selections, `best` keeps the first found.
void FindSelection(const Buckets& candidates, TaskSelection current, int slot, TaskSelection& best) {
    if (CountTasks(best) == taskSlotCount) return;
    if (slot == taskSlotCount) {
        if (CountTasks(current) > CountTasks(best)) best = current;
        return;
    }
    if (!current[slot]) {
        for (const TaskSO* candidate : candidates[slot]) {
            if (RepeatsTargetType(*candidate, current)) continue;
            TaskSelection filled = current;
            filled[slot] = candidate;
            FindSelection(candidates, filled, slot + 1, best);
        }
    }
    // Leaving the slot empty is tried last, and is also the way past a retained slot. With Easy A
    // (KillNumber) and B (Power), Medium C (KillNumber) and Hard D (None), A blocks C and gives A
    // and D; the search then goes back, finds B, C and D, and stops.
    FindSelection(candidates, current, slot + 1, best);
}

}  // namespace

TaskSelection DrawTasks(std::span<const TaskSO> templates, const TaskSelection& retained) {
    TaskSelection best = retained;
    FindSelection(ShuffledCandidates(templates), retained, 0, best);
    return best;
}

int CountTasks(const TaskSelection& selection) {
    return taskSlotCount - static_cast<int>(std::ranges::count(selection, nullptr));
}
