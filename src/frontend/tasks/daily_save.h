#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/tasks/task_so.h"

struct TaskSave {
    std::string id;  // empty for an empty slot
    int target = 0;
    int progress = 0;
    int reward = 0;  // stored, so that new tuning does not change a task already drawn
    bool claimed = false;
};

/// One day's tasks as they stand in the stored preferences.
struct DailySave {
    static constexpr int SaveVersion = 1;

    std::string day;
    std::array<TaskSave, taskSlotCount> tasks;

    /// None unless the whole text is a sound save of this version.
    static std::optional<DailySave> Parse(std::string_view text);
    std::string ToText() const;
};
