/*
 * Derives what is unlocked, what to buy next and its price from one stored index per mode, and
 * switches the mode's windows. The queries and Unlock all read that index through
 * GetUnlockedDifficultyIndex, so they share one default.
 */
#include "frontend/menu/ui_main_menu_game_mode_windows.h"

#include "engine/storage/preferences.h"

int UIMainMenuGameModeWindows::GetUnlockedDifficultyIndex() const {
    // A free start is only the default for a missing key: prices 0 and 500 read as index 0, while
    // 300 and 500 read as -1.
    const bool startsFree = !unlockPrice.empty() && unlockPrice.front() <= 0;
    return Prefs().GetInt(GetUnlockKey(), startsFree ? 0 : locked);
}

bool UIMainMenuGameModeWindows::IsUnlocked(GameDifficultyType difficulty) const {
    return isActive && GetUnlockedDifficultyIndex() >= static_cast<int>(difficulty);
}

bool UIMainMenuGameModeWindows::IsDifficultyAvailable(GameDifficultyType difficulty) const {
    return difficulty == GameDifficultyType::Easy || static_cast<int>(difficulty) < std::ssize(unlockPrice);
}

std::optional<int> UIMainMenuGameModeWindows::GetRequiredUnlockIndex(GameDifficultyType difficulty) const {
    const int unlocked = GetUnlockedDifficultyIndex();
    // A locked mode sells step 0 first. Asking for index 2 gives 0 while the stored value is -1,
    // and gives 2 once it is 0, skipping over 1.
    if (unlocked < 0) return 0;
    if (unlocked < static_cast<int>(difficulty)) return static_cast<int>(difficulty);
    return std::nullopt;
}

std::optional<int> UIMainMenuGameModeWindows::GetUnlockPrice(GameDifficultyType difficulty) const {
    const auto index = GetRequiredUnlockIndex(difficulty);
    if (!index || *index >= std::ssize(unlockPrice)) return std::nullopt;
    return std::max(unlockPrice[*index], 0);
}

bool UIMainMenuGameModeWindows::Unlock(GameDifficultyType difficulty) const {
    const auto index = GetRequiredUnlockIndex(difficulty);
    if (!isActive || !index) return false;
    // The required index is above the stored one, so progress cannot fall. No price is checked or
    // taken here.
    Prefs().SetInt(GetUnlockKey(), *index);
    Prefs().Save();
    return true;
}

void UIMainMenuGameModeWindows::ShowOnly(Window window, bool instant) const {
    if (uiDailyTask) uiDailyTask->Show(window == Window::DailyTask, instant);
    if (uiInfo) uiInfo->Show(window == Window::Info, instant);
    if (uiScore) uiScore->Show(window == Window::Score, instant);
    if (uiUpgrade) uiUpgrade->Show(window == Window::Upgrade, instant);
}

void UIMainMenuGameModeWindows::HideAllWindows(bool instant) const {
    ShowOnly(Window::None, instant);
    if (DifficultyButtonsPanel) DifficultyButtonsPanel->SetActive(false);
}
