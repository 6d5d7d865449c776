#pragma once

#include <array>
#include <span>

#include "frontend/tasks/task_so.h"

/// A task, or none, for each difficulty.
using TaskSelection = std::array<const TaskSO*, taskSlotCount>;

/// Fills as many of the empty slots of `retained` as can be filled, at random, so that no two tasks count the same kind
/// of thing.
TaskSelection DrawTasks(std::span<const TaskSO> templates, const TaskSelection& retained);

int CountTasks(const TaskSelection& selection);
