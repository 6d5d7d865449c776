/*
 * Shows the time left until midnight, redrawn about once a second, when the pool announces a
 * change, and when the window is enabled or regains focus.
 */
#include "frontend/tasks/ui_daily_task.h"

#include "frontend/windows/countdown_text.h"

void UIDailyTask::Initialize() {
    // Following null while inactive keeps a disabled window from being subscribed again.
    subscribedManager.Follow(IsActiveAndEnabled() ? taskManagerEntity : nullptr, [this] { RefreshUI(); });
    if (taskManagerEntity) taskManagerEntity->RefreshAvailability();
    RefreshUI();
}

void UIDailyTask::GetNewTasksForToday() const {
    if (taskManagerEntity) taskManagerEntity->GenerateNewTasksForToday();
    RefreshUI();
}

void UIDailyTask::OnFrame() {
    if (subscribedManager.KeepCurrent()) RefreshUI();
}

void UIDailyTask::OnFocus(bool focused) {
    if (focused && IsActiveAndEnabled()) Initialize();
}

void UIDailyTask::RefreshUI() const {
    if (!timeRemainingText) return;
    timeRemainingText->text = CountdownText(taskManagerEntity ? TruncateToInt(taskManagerEntity->TimeRemaining()) : 0);
}
