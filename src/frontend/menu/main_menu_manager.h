#pragma once

#include "engine/tween/shake.h"
#include "engine/ui/button.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "frontend/menu/ui_main_menu_game_mode_windows.h"
#include "frontend/tasks/daily_task_follower.h"
#include "frontend/windows/coin_flight.h"

class ParticleSystem;
class PrefabsSO;

/// The menu: choosing a mode and a difficulty, unlocking them with coins, opening their windows and starting them.
///
/// It does not follow the balance by itself: call `RefreshCoinBalance` after a window has changed it.
class MainMenuManager : public Component {
public:
    static inline Handle<MainMenuManager> Instance;

    /// It wakes after the windows and buttons that it drives.
    MainMenuManager() { order = 100; }

    GameLevelSettingsSO* gameLevelSettings = nullptr;
    IntSO* coin = nullptr;
    PrefabsSO* prefab = nullptr;  // emptied on waking, since the last round's objects have gone
    BoolSO* isVibrate = nullptr;
    std::vector<UIMainMenuGameModeWindows> gameModeWindows;  // in display order
    Handle<UIWindowPopUp> uiSettings;                        // optional
    Handle<UIWindowPopUp> uiShop;                            // optional

    // The page of the selected mode
    Handle<Label> levelNameText;
    Handle<Image> levelImage;
    Handle<Node> notAvailableLabel;
    Handle<Node> difficultyPanel;
    Handle<Node> StartGamePanel;
    Handle<Button> startGameButton;
    SoundSetting startGameSound;
    Handle<Node> infoButton;
    Handle<UIRect> dailyTaskButton;
    TweenSettings<float> dailyButtonScaleAnim;  // its pulse while a reward waits
    Handle<Label> readyToCollectNumberText;     // its parent is the badge

    // The offer for a locked selection
    Handle<Node> buyGameModeDifficultyPanel;
    Handle<Node> backGameModeDifficultyPanel;
    Handle<Button> BuyGameModeDifficultyButton;
    Handle<Label> BuyGameModeDifficultyPrice;
    Color enoughCoinColor;
    Color notEnoughCoinColor;
    Handle<Label> unlockText;
    std::string unlockGameString = "باز کردن بازی ";
    std::string unlockDifficultyString = "باز کردن درجه سختی ";
    std::string mediumDifficultyString = "متوسط";
    std::string hardDifficultyString = "سخت";
    std::string expertDifficultyString = "خیلی سخت";
    SoundSetting ClickBuySound;
    SoundSetting UnlockGameModeSound;
    Handle<ParticleSystem> unlockParticle;  // optional
    HapticPattern unlockVibratePattern;
    HapticPattern errorVibratePattern;

    // The balance
    Handle<Label> coinText;
    Handle<ParticleUITextUpdater> coinTextUpdater;
    Sprite coinIcon;
    int coinParticleCount = 10;
    float coinParticleDuration = 2;  // seconds
    Handle<UIRect> coinPanelT;       // these two shake when the coins are short
    Handle<UIRect> shopButtonT;
    ShakeSettings noCoinShake;

    /// An inactive mode or a locked difficulty can be selected too; the page then says so.
    void ClickOnSelectGameType(GameType type);
    void ClickOnChangeGameType(bool next);
    void ClickOnSelectDifficulty(GameDifficultyType difficulty);
    void ClickOnGoBackToLastUnlockedGameMode();
    void ClickOnBuyGameModeDifficulty();
    /// For development: unlocks without charging.
    void ClickOnUnlockSelected();
    void ClickOnPlay();

    void ClickOnSetting(bool open) const;
    void ClickOnShop(bool open) const;
    void ClickOnShowInfoWindow(bool open);
    void ClickOnScore(bool open) const { SetGameModeWindow(open ? Window::Score : Window::None); }
    void ClickOnUpgrade(bool open) const { SetGameModeWindow(open ? Window::Upgrade : Window::None); }
    void ClickOnDailyTask() const;

    /// Shows the arrival of coins that have already been added.
    void PlayCoinReward(int amount, Handle<UIRect> particleStart);
    void RefreshCoinBalance();
    void NoCoinEffect() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    using Mode = UIMainMenuGameModeWindows;
    using Window = Mode::Window;

    // Choosing, buying and starting: main_menu_manager.cpp
    const Mode* FindMode(GameType type) const;
    const Mode* SelectedMode() const { return FindMode(selectedGameType); }
    bool IsGameModeActive(GameType type) const;
    bool IsSelectionUnlocked() const;
    /// None when the selection is not for sale.
    std::optional<int> GetSelectedUnlockPrice() const;
    void InitializeMainMenuGameModeWindows();
    void RestoreSelection();
    void RememberUnlockedSelection();
    void CommitSelection();
    void SaveSelectionIfUnlocked();
    void ApplySelectionToSettings() const;
    void Purchase(int price);
    void CompleteGameModeDifficultyPurchase();
    void SetGameModeWindow(Window window) const;
    CoinFlight Coins() const { return {coinIcon, coinTextUpdater, coinParticleCount, coinParticleDuration}; }
    int Balance() const { return coin ? coin->Value() : 0; }

    // Showing the page: main_menu_page.cpp
    void UpdatePage(bool refreshCoin);
    void UpdateModeWidgets(const Mode& mode) const;
    void UpdateOffer() const;
    std::string GetSelectedUnlockText(const Mode& mode) const;
    std::string InfoViewedKey() const;
    void RefreshInfoButtonAnimation();
    void RefreshSelectedDailyTasks();
    void RefreshReadyRewards();

    GameType selectedGameType = GameType::Sniper;
    GameDifficultyType selectedDifficulty = GameDifficultyType::Easy;
    GameType lastUnlockedGameType = GameType::Sniper;
    GameDifficultyType lastUnlockedDifficulty = GameDifficultyType::Easy;
    bool buyAnimationPending = false;
    ScalePulse infoButtonTween;
    std::string pulsingInfoKey;
    ScalePulse dailyTaskButtonTween;
    DailyTaskFollower selectedDailyTaskManager;
};
