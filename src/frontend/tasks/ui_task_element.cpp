/*
 * Draws one slot of the pool and turns clicks on it into claims. Enabling, focus and pool changes
 * all end in RefreshUI, which fetches the task anew through GetTask instead of keeping a pointer.
 * ClickOnReward sends a click either to the claim or to the error sound.
 */
#include "frontend/tasks/ui_task_element.h"

#include "engine/core/text.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/windows/main_menu_sound_manager.h"

std::string UITaskElement::GetDescription(const TaskSO& task) {
    const std::string& text = task.taskExplain.empty() ? task.taskName : task.taskExplain;
    return ReplaceAll(text, "{number}", std::to_string(task.selectedNumberNeed));
}

void UITaskElement::OnEnable() {
    if (rewardButton) rewardButton->Clicked.Subscribe(*this, &UITaskElement::ClickOnReward);
    Initialize();
}

void UITaskElement::OnDisable() {
    if (rewardButton) rewardButton->Clicked.Unsubscribe(*this);
    subscribedManager.Stop();
}

void UITaskElement::OnFocus(bool focused) {
    if (focused) Initialize();
}

void UITaskElement::Initialize() {
    // Subscribing comes before RefreshAvailability so that a replacement made there is announced
    // to this row too. The last RefreshUI covers the case where nothing changed.
    subscribedManager.Follow(IsActiveAndEnabled() ? taskManagerEntity : nullptr, [this] { RefreshUI(); });
    if (taskManagerEntity) taskManagerEntity->RefreshAvailability();
    RefreshUI();
}

void UITaskElement::ClickOnReward() {
    const TaskSO* task = Task();
    if (task && task->CanClaimReward()) {
        ClickOnReady();
    } else {
        ClickOnNotReady();
    }
}

void UITaskElement::ClickOnReady() {
    const TaskSO* task = Task();
    // The amount is read before the claim, because the task pointer holds only until the next pool
    // operation.
    const int amount = task ? task->Reward() : 0;
    // The claim can still fail for a finished task, for example when the balance has no room for
    // the reward.
    if (task && taskManagerEntity->TryClaimReward(taskIndex)) {
        const Node& source = rewardButton ? rewardButton->GetNode() : GetNode();
        if (MainMenuManager::Instance) MainMenuManager::Instance->PlayCoinReward(amount, source.Find<UIRect>());
        PlayMenuSound(&MainMenuSoundManager::PlayBuyButtonSound);
    } else {
        ClickOnNotReady();
    }
    RefreshUI();
}

void UITaskElement::ClickOnNotReady() const {
    PlayMenuSound(&MainMenuSoundManager::PlayErrorClickButtonSound);
}

void UITaskElement::RefreshUI() const {
    const TaskSO* task = Task();
    if (image) {
        image->sprite = task ? task->icon : Sprite();
        image->SetEnabled(static_cast<bool>(image->sprite));
    }
    if (infoText) infoText->text = task ? GetDescription(*task) : "";
    if (numbers) numbers->text = task ? fmt::format("{}/{}", task->selectedNumberNeed, task->currentNumber) : "";
    if (rewardText) rewardText->text = task ? std::to_string(task->Reward()) : "";
    if (notReadyButton) notReadyButton->SetActive(task && !task->IsComplete());
    if (readyButton) readyButton->SetActive(task && task->CanClaimReward());
    if (doneButton) doneButton->SetActive(task && task->RewardClaimed());
    // The button stays clickable for an unfinished or claimed task, so that the click can play the
    // error sound.
    if (rewardButton) rewardButton->interactable = task != nullptr;
    if (oneGameIcon) oneGameIcon->SetActive(task && task->shouldCompleteInOneGame);
}
