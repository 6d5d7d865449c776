/*
 * Keeps a screen subscribed to one pool and gives that pool a chance, about once a second, to
 * start a new day.
 */
#include "frontend/tasks/daily_task_follower.h"

#include "engine/scene/world.h"

void DailyTaskFollower::Follow(DailyTaskSO* newPool, std::function<void()> tasksChanged) {
    // A repeat call for the same pool keeps the callback given first.
    if (newPool == Pool()) return;
    if (pool) pool->TasksChanged.Unsubscribe(*this);
    pool = newPool;
    if (pool) pool->TasksChanged.Subscribe(*this, std::move(tasksChanged));
}

bool DailyTaskFollower::KeepCurrent() {
    if (Time().UnscaledNow() < nextRefreshTime) return false;
    nextRefreshTime = Time().UnscaledNow() + 1;
    if (pool) pool->Initialize();
    return true;
}
