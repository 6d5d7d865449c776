#pragma once

#include "frontend/tasks/task_so.h"

/// Whether a task's target may be gathered over the day or must be reached in one round.
enum class TaskSpan { Day, OneGame };

/// One line of a mode's table of daily tasks.
struct TaskRow {
    const char* id;  // stored in saves
    TaskDifficultyType difficulty;
    TaskTargetType kind;
    const TaskTypeSO& tag;
    int least;
    int most;
    int step;
    int reward;
    TaskSpan span;
    Sprite icon;
    const char* text;
    const TaskSelectionConditionSO* condition = nullptr;
};

inline TaskSO MakeTask(const TaskRow& row) {
    TaskSO task{.name = row.id,
                .taskExplain = row.text,
                .icon = row.icon,
                .difficulty = row.difficulty,
                .taskTargetType = row.kind,
                .conditions = {&row.tag},
                .rewardCoin = row.reward,
                .shouldCompleteInOneGame = row.span == TaskSpan::OneGame,
                .numberNeedMinMax = {row.least, row.most},
                .numberNeedRound = row.step};
    if (row.condition) task.selectionConditions = {row.condition};
    return task;
}
