/*
 * Redraws the menu page from the selected mode, the selected difficulty and the stored progress.
 * UpdatePage is the full pass: daily tasks first, then each mode's widgets, then the labels and
 * buttons the modes share, and last the purchase offer. The info and daily task pulses are worked
 * out again from the same state. RefreshReadyRewards also serves alone, as the callback handed to
 * the daily task follower.
 */
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/upgrades/ui_upgrade.h"

namespace {

constexpr const char* InfoViewedKeyPrefix = "MainMenu.InfoViewed.";
constexpr float infoPulseScale = 1.3f;

}  // namespace

void MainMenuManager::UpdatePage(bool refreshCoin) {
    const Mode* mode = SelectedMode();
    const bool isActive = IsGameModeActive(selectedGameType);
    // A selected game type may have no mode entry, so the pointer is tested before each use here,
    // and the page falls back to the type's name and an empty sprite.
    const bool isOpen = mode && mode->IsOpen();

    RefreshSelectedDailyTasks();
    for (const Mode& listed : gameModeWindows) {
        UpdateModeWidgets(listed);
        // The flag belongs to the selected type, so an unavailable selection closes the windows of
        // every listed mode. It follows UpdateModeWidgets because it must have the last word on
        // the difficulty panels.
        if (!isActive) listed.HideAllWindows(/*instant=*/true);
    }

    levelNameText->text = mode ? mode->levelName : NameOf(selectedGameType);
    levelImage->sprite = mode ? mode->levelImage : Sprite();
    notAvailableLabel->SetActive(!isActive);
    dailyTaskButton->GetNode().SetActive(isOpen);
    difficultyPanel->SetActive(isOpen);
    if (infoButton) infoButton->SetActive(isActive);
    RefreshInfoButtonAnimation();
    StartGamePanel->SetActive(IsSelectionUnlocked());
    // This asks only for a scene name. Whether the selection is unlocked decides the visibility of
    // the panel above instead.
    startGameButton->interactable = mode && !IsBlank(mode->sceneName);
    if (refreshCoin) coinText->text = std::to_string(Balance());
    UpdateOffer();
}

void MainMenuManager::UpdateModeWidgets(const Mode& mode) const {
    // Selection is matched by address, so a caller has to pass the listed object itself and not a
    // copy.
    const bool isSelected = &mode == SelectedMode();
    mode.selectGameButton->SetSelect(isSelected);
    if (const auto upgrades = mode.uiUpgrade ? mode.uiUpgrade->GetNode().FindInChildren<UIUpgrade>() : nullptr) {
        upgrades->SetSelectedGameMode(isSelected);
    }
    if (!mode.DifficultyButtonsPanel) return;
    if (isSelected) mode.DifficultyButtonsPanel->UpdateDifficulties(selectedDifficulty);
    mode.DifficultyButtonsPanel->SetActive(isSelected && mode.IsOpen());
}

void MainMenuManager::UpdateOffer() const {
    const auto price = GetSelectedUnlockPrice();

    buyGameModeDifficultyPanel->SetActive(price.has_value());
    // An inactive mode shows the back panel even when it has no price.
    backGameModeDifficultyPanel->SetActive(!IsGameModeActive(selectedGameType) || price);
    BuyGameModeDifficultyPrice->text = price ? std::to_string(*price) : "";
    BuyGameModeDifficultyPrice->color = coin && coin->Have(price.value_or(0)) ? enoughCoinColor : notEnoughCoinColor;
    unlockText->text = price ? GetSelectedUnlockText(*SelectedMode()) : "";
}

std::string MainMenuManager::GetSelectedUnlockText(const Mode& mode) const {
    // A negative index means the mode itself is locked, so the text names the mode whatever
    // difficulty is selected. From index 0 up it names the difficulty: index 1 gives the medium
    // string. Slot 0 is blank because nothing is left to buy there.
    if (mode.GetUnlockedDifficultyIndex() < 0) {
        return unlockGameString + (mode.levelName.empty() ? NameOf(mode.gameType) : mode.levelName);
    }
    const std::array<std::string, allDifficulties.size()> names{"", mediumDifficultyString, hardDifficultyString,
                                                                expertDifficultyString};
    return unlockDifficultyString + names[static_cast<int>(selectedDifficulty)];
}

std::string MainMenuManager::InfoViewedKey() const {
    return InfoViewedKeyPrefix + NameOf(selectedGameType) + "." + NameOf(selectedDifficulty);
}

void MainMenuManager::RefreshInfoButtonAnimation() {
    const std::string key = InfoViewedKey();
    // SetRunning leaves a running pulse alone, so a change of mode or difficulty has to stop the
    // old one here for the new selection to start afresh.
    if (std::exchange(pulsingInfoKey, key) != key) infoButtonTween.Stop();
    const bool isUnread = IsSelectionUnlocked() && SelectedMode()->uiInfo && Prefs().GetInt(key) == 0;
    infoButtonTween.SetRunning(IsActiveAndEnabled() && isUnread, ScalePulse::Breathing(infoPulseScale));
}

void MainMenuManager::RefreshSelectedDailyTasks() {
    const Mode* mode = SelectedMode();
    // A disabled page follows no pool, which also brings the ready count to 0 and hides its badge.
    DailyTaskSO* pool = mode && IsActiveAndEnabled() ? mode->dailyTaskEntity : nullptr;
    selectedDailyTaskManager.Follow(pool, [this] { RefreshReadyRewards(); });
    if (pool) pool->RefreshAvailability();
    RefreshReadyRewards();
}

void MainMenuManager::RefreshReadyRewards() {
    DailyTaskSO* pool = selectedDailyTaskManager.Pool();
    const int ready = pool ? pool->CountClaimableRewards() : 0;
    // The count is tested first, so the mode is dereferenced only when a followed pool has
    // something to claim.
    dailyTaskButtonTween.SetRunning(ready > 0 && SelectedMode()->IsOpen(), dailyButtonScaleAnim);
    readyToCollectNumberText->text = std::to_string(ready);
    readyToCollectNumberText->GetNode().Parent()->SetActive(ready > 0);
}
