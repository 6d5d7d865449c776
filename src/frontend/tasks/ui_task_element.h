#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frontend/tasks/daily_task_follower.h"

/// One row of the daily-task window. Every reference is optional.
class UITaskElement : public Component, public IInitializable {
public:
    DailyTaskSO* taskManagerEntity = nullptr;
    int taskIndex = 0;
    Handle<Image> image;
    Handle<Label> infoText;
    Handle<Label> numbers;  // target first, for a label that reverses its groups
    Handle<Label> rewardText;
    // At most one of these three shows.
    Handle<Node> notReadyButton;
    Handle<Node> readyButton;
    Handle<Node> doneButton;
    Handle<Button> rewardButton;  // the row subscribes to it by itself
    Handle<Node> oneGameIcon;

    static std::string GetDescription(const TaskSO& task);

    void Initialize() override;
    void ClickOnReward();
    void ClickOnReady();
    void ClickOnNotReady() const;
    void ClickOnDone() const { ClickOnNotReady(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

private:
    const TaskSO* Task() const { return taskManagerEntity ? taskManagerEntity->GetTask(taskIndex) : nullptr; }
    void RefreshUI() const;

    DailyTaskFollower subscribedManager;
};
