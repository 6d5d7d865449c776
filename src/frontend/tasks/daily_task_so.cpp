/*
 * Runs one pool's day: it loads or draws the tasks, passes match events to them, pays claims and
 * stores the result. Reading, reporting and claiming go through Initialize first, which reloads or
 * redraws when the day has changed. The tasks are copies held in selectedTasks, and their
 * callbacks lead back to HandleProgressChanged, so progress ends in a save followed by
 * TasksChanged. ChangeTasks holds that back until every slot has been visited.
 */
#include "frontend/tasks/daily_task_so.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "frontend/tasks/daily_save.h"
#include "frontend/tasks/task_draw.h"

namespace {

std::string Today() {
    return Time().LocalNow().ToDayText();
}

bool CanReceive(const IntSO* coin, int reward) {
    // Subtracting on the right keeps the test itself from overflowing. With a reward of 100 the
    // highest balance accepted is 2147483547, which the claim raises to exactly the int maximum.
    return coin && coin->Value() <= std::numeric_limits<int>::max() - reward;
}

}  // namespace

void DailyTaskSO::Initialize() {
    std::string today = Today();
    // The key can vanish under a running game, when the save is wiped.
    if (initializedDay == today && Prefs().HasKey(SaveKey())) return;

    // LoadTasks compares the save's day with initializedDay, so the day is set first. It also lets
    // the nested Initialize calls of TasksChanged listeners return early.
    StartDay(std::move(today));
    if (!LoadTasks()) {
        SelectTasks();
        SaveTasks(/*flush=*/true);
    } else if (ReplaceUnavailableTasks()) {
        SaveTasks(/*flush=*/true);
    }
    TasksChanged.Raise();
}

const TaskSO* DailyTaskSO::GetTask(int index) {
    Initialize();
    return index >= 0 && index < TaskCount && selectedTasks[index] ? &*selectedTasks[index] : nullptr;
}

int DailyTaskSO::CountClaimableRewards() {
    Initialize();
    const auto isClaimable = [](const std::optional<TaskSO>& task) { return task && task->CanClaimReward(); };
    return static_cast<int>(std::ranges::count_if(selectedTasks, isClaimable));
}

double DailyTaskSO::TimeRemaining() const {
    const DateTime now = Time().LocalNow();
    return now.StartOfDay().AddDays(1).SecondsSince(now);
}

std::string DailyTaskSO::SaveKey() const {
    return "DailyTasks." + (persistenceId.empty() ? name : persistenceId);
}

void DailyTaskSO::TaskDone(const TaskTags& tags, int amount) {
    Initialize();
    if (amount > 0) ChangeTasks([&](TaskSO& task) { task.TaskDone(tags, amount); });
}

void DailyTaskSO::ResetOneGameTasks() {
    Initialize();
    ChangeTasks([](TaskSO& task) {
        if (task.shouldCompleteInOneGame) task.Reset();
    });
}

void DailyTaskSO::RefreshAvailability() {
    Initialize();
    if (ReplaceUnavailableTasks()) SaveAndAnnounce();
}

bool DailyTaskSO::TryClaimReward(int index) {
    // GetTask rolls the day over first, so a claim made after midnight is judged against the new
    // day's tasks.
    const TaskSO* task = GetTask(index);
    if (!task || !task->CanClaimReward()) return false;
    const int reward = task->Reward();
    if (reward > 0 && !CanReceive(coin, reward)) {
        Log::Warning("Cannot claim daily task '{}': check the coin variable and balance.", task->name);
        return false;
    }

    // The claim and the coins reach the disk in one flush, so neither can be kept without the other.
    selectedTasks[index]->MarkRewardClaimed();
    SaveTasks(/*flush=*/false);
    if (reward > 0) coin->Add(reward);
    Prefs().Save();
    TasksChanged.Raise();
    return true;
}

void DailyTaskSO::GenerateNewTasksForToday() {
    StartDay(Today());
    SelectTasks();
    SaveAndAnnounce();
}

void DailyTaskSO::StartDay(std::string day) {
    selectedTasks = {};
    progressChanged = false;
    initializedDay = std::move(day);
}

// Puts a fresh copy of a template into the slot, destroying what was there. The target is zeroed
// so that TaskSO::Initialize will draw one; a loaded task gets its saved target from LoadTasks
// instead.
TaskSO& DailyTaskSO::CreateRuntimeTask(int slot, const TaskSO& taskTemplate) {
    TaskSO& task = selectedTasks[slot].emplace(taskTemplate);
    task.RestoreProgress(0, 0, /*claimed=*/false);
    task.onProgressChanged = [this] { HandleProgressChanged(); };
    return task;
}

void DailyTaskSO::SelectTasks() {
    TaskSelection retained{};
    for (int slot = 0; slot < TaskCount; ++slot) {
        // These pointers lead into selectedTasks and stay valid below because only empty slots are
        // filled.
        if (selectedTasks[slot]) retained[slot] = &*selectedTasks[slot];
    }
    const TaskSelection drawn = DrawTasks(allTasks, retained);
    for (int slot = 0; slot < TaskCount; ++slot) {
        if (!retained[slot] && drawn[slot]) CreateRuntimeTask(slot, *drawn[slot]).Initialize();
    }
    if (CountTasks(drawn) < TaskCount) {
        Log::Warning(
            "Daily task pool '{}' can fill only {}/{} slots. Add a task for each difficulty with distinct targets "
            "(None may repeat).",
            name, CountTasks(drawn), TaskCount);
    }
}

// Empties each slot whose task can no longer be finished, then draws once for all the gaps. The
// same template may come back with a smaller target: a task at 0 of 5 with only 3 still possible
// is removed, but may be drawn again with a target of 3. A slot that was already empty does not
// start a draw by itself.
bool DailyTaskSO::ReplaceUnavailableTasks() {
    bool removed = false;
    for (auto& task : selectedTasks) {
        if (!task || task->CanFinish()) continue;
        task.reset();
        removed = true;
    }
    if (removed) SelectTasks();
    return removed;
}

void DailyTaskSO::ChangeTasks(const std::function<void(TaskSO&)>& change) {
    changingTasks = true;
    for (auto& task : selectedTasks) {
        if (task) change(*task);
    }
    changingTasks = false;
    // Replacement destroys tasks, so it waits until the loop is over. It comes before the save so
    // that one write holds both the progress and the new tasks.
    const bool replaced = ReplaceUnavailableTasks();
    if (progressChanged || replaced) HandleProgressChanged();
}

void DailyTaskSO::HandleProgressChanged() {
    progressChanged = true;
    if (changingTasks) return;
    SaveAndAnnounce();
    progressChanged = false;
}

void DailyTaskSO::SaveAndAnnounce() {
    SaveTasks(/*flush=*/true);
    TasksChanged.Raise();
}

bool DailyTaskSO::LoadTasks() {
    const auto save = DailySave::Parse(Prefs().GetString(SaveKey()));
    if (!save || save->day != initializedDay) return false;

    for (int slot = 0; slot < TaskCount; ++slot) {
        const TaskSave& saved = save->tasks[slot];
        const auto taskTemplate = std::ranges::find(allTasks, saved.id, &TaskSO::PersistenceId);
        // A saved task whose template is no longer in allTasks leaves its slot empty.
        if (saved.id.empty() || taskTemplate == allTasks.end()) continue;
        TaskSO& task = CreateRuntimeTask(slot, *taskTemplate);
        // Set on the copy only, so Reward() pays the stored amount and the template keeps its own.
        task.rewardCoin = std::max(saved.reward, 0);
        task.RestoreProgress(saved.target, saved.progress, saved.claimed);
    }
    return true;
}

void DailyTaskSO::SaveTasks(bool flush) {
    DailySave save{.day = initializedDay};
    for (int slot = 0; slot < TaskCount; ++slot) {
        const auto& task = selectedTasks[slot];
        if (!task) continue;
        save.tasks[slot] = {.id = task->PersistenceId(),
                            .target = task->selectedNumberNeed,
                            .progress = task->currentNumber,
                            .reward = task->Reward(),
                            .claimed = task->rewardClaimed};
    }
    Prefs().SetString(SaveKey(), save.ToText());
    if (flush) Prefs().Save();
}
