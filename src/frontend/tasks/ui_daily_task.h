#pragma once

#include "engine/ui/label.h"
#include "frontend/tasks/daily_task_follower.h"

/// The daily-task window's countdown to midnight. The rows look after themselves.
class UIDailyTask : public Component, public IInitializable {
public:
    DailyTaskSO* taskManagerEntity = nullptr;
    Handle<Label> timeRemainingText;  // optional; see `CountdownText`

    void Initialize() override;
    /// Today's tasks are lost, claimed or not.
    void GetNewTasksForToday() const;

protected:
    void OnEnable() override { Initialize(); }
    void OnFrame() override;
    void OnDisable() override { subscribedManager.Stop(); }
    void OnFocus(bool focused) override;

private:
    void RefreshUI() const;

    DailyTaskFollower subscribedManager;
};
