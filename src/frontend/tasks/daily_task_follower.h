#pragma once

#include "frontend/tasks/daily_task_so.h"

/// A screen's subscription to one pool at a time.
class DailyTaskFollower : public Tracked {
public:
    DailyTaskFollower() = default;

    DailyTaskSO* Pool() const { return pool.Get(); }

    /// Leaves the pool followed so far, unless it is the same one. With none it only leaves.
    void Follow(DailyTaskSO* newPool, std::function<void()> tasksChanged);
    void Stop() { Follow(nullptr, {}); }

    /// For every frame. Once an unscaled second it lets the pool roll the day over, and returns true.
    bool KeepCurrent();

private:
    Handle<DailyTaskSO> pool;
    double nextRefreshTime = 0;
};
