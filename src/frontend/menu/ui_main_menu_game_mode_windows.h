#pragma once

#include "frontend/menu/ui_click_on_select_game.h"
#include "frontend/menu/ui_difficulty_panel.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/windows/ui_window_pop_up.h"

/// All that the menu knows of one mode. A mode is unlocked up to a stored difficulty, which only ever rises.
struct UIMainMenuGameModeWindows {
    enum class Window { None, DailyTask, Info, Upgrade, Score };

    static constexpr const char* UnlockKeyPrefix = "MainMenu.Unlocked.";
    static constexpr int locked = -1;

    bool isActive = false;  // off: shown as "not available", and not for sale
    GameType gameType = GameType::Sniper;
    // The four windows, the panel and the pool are optional.
    Handle<UIWindowPopUp> uiDailyTask;
    Handle<UIWindowPopUp> uiInfo;
    Handle<UIWindowPopUp> uiUpgrade;
    Handle<UIWindowPopUp> uiScore;
    Handle<UIDifficultyPanel> DifficultyButtonsPanel;
    Handle<UIClickOnSelectGame> selectGameButton;
    DailyTaskSO* dailyTaskEntity = nullptr;
    std::string levelName;
    Sprite levelImage;
    std::string sceneName;
    /// For each difficulty on offer, the price of unlocking it and all below it. A first price of 0 needs no purchase.
    std::vector<int> unlockPrice;

    std::string GetUnlockKey() const { return UnlockKeyPrefix + NameOf(gameType); }
    /// Negative while the mode itself is locked.
    int GetUnlockedDifficultyIndex() const;
    /// Active, and unlocked at some difficulty.
    bool IsOpen() const { return IsUnlocked(GameDifficultyType::Easy); }
    bool IsUnlocked(GameDifficultyType difficulty) const;
    bool IsDifficultyAvailable(GameDifficultyType difficulty) const;
    /// The step to buy for that difficulty: the first, while the mode is locked. None when there is nothing to buy.
    std::optional<int> GetRequiredUnlockIndex(GameDifficultyType difficulty) const;
    /// None when there is nothing to buy, or no price for it.
    std::optional<int> GetUnlockPrice(GameDifficultyType difficulty) const;
    /// Stores and flushes the required step. False when there is none.
    bool Unlock(GameDifficultyType difficulty) const;

    /// Opens one window and closes the rest.
    void ShowOnly(Window window, bool instant = false) const;
    /// The difficulty panel too.
    void HideAllWindows(bool instant) const;
};
