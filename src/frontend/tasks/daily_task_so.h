#pragma once

#include <array>

#include "foundation/save/startable.h"
#include "foundation/variables/variable_so.h"
#include "frontend/tasks/task_so.h"
#include "frontend/windows/initializable.h"

/// A mode's daily tasks: three drawn each local day, one of each difficulty, and kept in the stored preferences.
/// Every operation first brings the pool up to today.
class DailyTaskSO : public Tracked, public IStartable, public IInitializable {
public:
    static constexpr int TaskCount = taskSlotCount;

    explicit DailyTaskSO(std::string name) : name(std::move(name)) {}

    const std::string name;
    std::string persistenceId;  // names the stored key; `name` when empty
    std::vector<TaskSO> allTasks;
    IntSO* coin = nullptr;
    /// The day's tasks were drawn, loaded, replaced, progressed or claimed.
    Event<> TasksChanged;

    void Initialize() override;
    /// None for an empty slot. The pointer holds until the next operation on the pool.
    const TaskSO* GetTask(int index);
    int CountClaimableRewards();
    /// Seconds until the next local midnight.
    double TimeRemaining() const;
    std::string SaveKey() const;

    /// Reports a match event.
    void TaskDone(const TaskTags& tags, int amount);
    /// For the start of a match.
    void ResetOneGameTasks();
    /// Replaces the tasks that can no longer be finished.
    void RefreshAvailability();
    bool TryClaimReward(int index);
    /// Today's tasks are lost, with their progress and claims.
    void GenerateNewTasksForToday();

private:
    void StartDay(std::string day);
    TaskSO& CreateRuntimeTask(int slot, const TaskSO& taskTemplate);
    void SelectTasks();
    bool ReplaceUnavailableTasks();
    void ChangeTasks(const std::function<void(TaskSO&)>& change);
    void HandleProgressChanged();
    void SaveAndAnnounce();
    bool LoadTasks();
    void SaveTasks(bool flush);

    std::array<std::optional<TaskSO>, TaskCount> selectedTasks;
    std::string initializedDay;
    // One report may move several tasks, and is saved once.
    bool changingTasks = false;
    bool progressChanged = false;
};
