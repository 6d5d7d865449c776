/*
 * Keeps one selection, a mode and a difficulty, and drives the menu from it. Choosing either one
 * ends in `CommitSelection`, which saves the pair if it is unlocked, copies it to the shared level
 * settings and updates the page. A locked pair can be shown but is not saved, and the last
 * unlocked pair is kept apart so that the player can return to it. Buying charges and unlocks at
 * once, then finishes when the coin flight ends. Play starts a round only after the unlock, scene
 * and overlay checks pass.
 */
#include "frontend/menu/main_menu_manager.h"

#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/rewards/particle_ui_text_updater.h"
#include "frontend/menu/round_loading.h"
#include "frontend/windows/main_menu_sound_manager.h"

namespace {

constexpr const char* SelectedGameTypeKey = "MainMenu.SelectedGameType";
constexpr const char* SelectedDifficultyKey = "MainMenu.SelectedDifficulty";

/// The first value when the stored number is none of them.
template <class Enum>
Enum ReadStoredEnum(const char* key, int valueCount) {
    const int stored = Prefs().GetInt(key);
    return static_cast<Enum>(stored >= 0 && stored < valueCount ? stored : 0);
}

}  // namespace

void MainMenuManager::OnWake() {
    Instance = this;
    if (prefab) prefab->Initialize();
    infoButtonTween.Attach(infoButton);
    dailyTaskButtonTween.Attach(dailyTaskButton->GetNode());
    for (const Mode& mode : gameModeWindows) {
        if (mode.dailyTaskEntity) mode.dailyTaskEntity->ResetOneGameTasks();
    }
    // Must precede the window setup, which ends by updating the page for the restored selection.
    RestoreSelection();
    InitializeMainMenuGameModeWindows();
    if (uiSettings) uiSettings->Show(false, /*instant=*/true);
    if (uiShop) uiShop->Show(false, /*instant=*/true);
}

void MainMenuManager::OnEnable() {
    RefreshInfoButtonAnimation();
    RefreshSelectedDailyTasks();
}

void MainMenuManager::OnFrame() {
    selectedDailyTaskManager.KeepCurrent();
}

void MainMenuManager::OnDisable() {
    infoButtonTween.Stop();
    dailyTaskButtonTween.Stop();
    selectedDailyTaskManager.Stop();
}

// Returns a pointer into `gameModeWindows`, or null when no entry has this type. It must not be
// kept across a change to the vector.
const MainMenuManager::Mode* MainMenuManager::FindMode(GameType type) const {
    const auto mode = std::ranges::find(gameModeWindows, type, &Mode::gameType);
    return mode == gameModeWindows.end() ? nullptr : &*mode;
}

bool MainMenuManager::IsGameModeActive(GameType type) const {
    const Mode* mode = FindMode(type);
    return mode && mode->isActive;
}

bool MainMenuManager::IsSelectionUnlocked() const {
    const Mode* mode = SelectedMode();
    return mode && mode->IsUnlocked(selectedDifficulty);
}

std::optional<int> MainMenuManager::GetSelectedUnlockPrice() const {
    // An active mode has been found by definition, so `SelectedMode` cannot be null here.
    return IsGameModeActive(selectedGameType) ? SelectedMode()->GetUnlockPrice(selectedDifficulty) : std::nullopt;
}

void MainMenuManager::InitializeMainMenuGameModeWindows() {
    for (const Mode& mode : gameModeWindows) {
        mode.HideAllWindows(/*instant=*/true);
        mode.selectGameButton->Initialize(mode.isActive);
    }
    RefreshCoinBalance();
}

void MainMenuManager::RestoreSelection() {
    selectedGameType = ReadStoredEnum<GameType>(SelectedGameTypeKey, gameTypeCount);
    selectedDifficulty = ReadStoredEnum<GameDifficultyType>(SelectedDifficultyKey, allDifficulties.size());
    // A stored pair may be locked or its mode inactive. The fallback is Easy in the first active
    // mode; with no active mode the stored type stays and only the difficulty changes. Nothing
    // here writes the fallback back to the preferences.
    if (!IsSelectionUnlocked()) {
        const auto firstActive = std::ranges::find(gameModeWindows, true, &Mode::isActive);
        if (firstActive != gameModeWindows.end()) selectedGameType = firstActive->gameType;
        selectedDifficulty = GameDifficultyType::Easy;
    }
    RememberUnlockedSelection();
    ApplySelectionToSettings();
}

void MainMenuManager::RememberUnlockedSelection() {
    lastUnlockedGameType = selectedGameType;
    lastUnlockedDifficulty = selectedDifficulty;
}

void MainMenuManager::CommitSelection() {
    SaveSelectionIfUnlocked();
    ApplySelectionToSettings();
    UpdatePage(/*refreshCoin=*/true);
}

void MainMenuManager::SaveSelectionIfUnlocked() {
    // A locked pair leaves both the preferences and the last unlocked pair alone, so merely
    // looking at it does not change what the next start restores.
    if (!IsSelectionUnlocked()) return;
    RememberUnlockedSelection();
    Prefs().SetInt(SelectedGameTypeKey, static_cast<int>(selectedGameType));
    Prefs().SetInt(SelectedDifficultyKey, static_cast<int>(selectedDifficulty));
    Prefs().Save();
}

void MainMenuManager::ApplySelectionToSettings() const {
    if (gameLevelSettings) *gameLevelSettings = {selectedGameType, selectedDifficulty};
}

void MainMenuManager::ClickOnSelectGameType(GameType type) {
    const Mode* mode = FindMode(type);
    if (!mode) return;
    mode->selectGameButton->RecordSelection();
    selectedGameType = type;
    // The difficulty carries over from the previous mode only if this mode offers it and has a
    // non-negative unlocked index.
    if (mode->GetUnlockedDifficultyIndex() < 0 || !mode->IsDifficultyAvailable(selectedDifficulty)) {
        selectedDifficulty = GameDifficultyType::Easy;
    }
    CommitSelection();
}

void MainMenuManager::ClickOnChangeGameType(bool next) {
    const auto count = std::ssize(gameModeWindows);
    if (count == 0) return;
    const Mode* current = SelectedMode();
    // Adding `count` keeps the sum from going negative. With three modes, going back from 0 gives
    // (0 + 3 - 1) % 3 = 2. With no current mode, next starts from 2 and lands on (2 + 3 + 1) % 3 =
    // 0, the first, while back starts from 0 and lands on the last.
    const auto position = current ? current - gameModeWindows.data() : next ? count - 1 : 0;
    ClickOnSelectGameType(gameModeWindows[(position + count + (next ? 1 : -1)) % count].gameType);
}

void MainMenuManager::ClickOnSelectDifficulty(GameDifficultyType difficulty) {
    const Mode* mode = SelectedMode();
    if (!mode || !mode->IsOpen() || !mode->IsDifficultyAvailable(difficulty)) return;
    selectedDifficulty = difficulty;
    CommitSelection();
}

// Saves nothing, since this pair was already stored by `SaveSelectionIfUnlocked` or set by
// `RestoreSelection`.
void MainMenuManager::ClickOnGoBackToLastUnlockedGameMode() {
    selectedGameType = lastUnlockedGameType;
    selectedDifficulty = lastUnlockedDifficulty;
    ApplySelectionToSettings();
    UpdatePage(/*refreshCoin=*/true);
}

void MainMenuManager::ClickOnBuyGameModeDifficulty() {
    // The pending flag refuses a second purchase while the coins of the first are still flying.
    if (buyAnimationPending || !IsGameModeActive(selectedGameType) || IsSelectionUnlocked()) return;
    const auto price = GetSelectedUnlockPrice();
    // A selection without a price, or a menu without a coin variable, gets the same refusal as too
    // few coins.
    if (price && coin && coin->Have(*price)) {
        Purchase(*price);
    } else {
        PlayErrorEffect(isVibrate, errorVibratePattern);
        NoCoinEffect();
    }
}

void MainMenuManager::Purchase(int price) {
    buyAnimationPending = true;
    BuyGameModeDifficultyButton->interactable = false;
    ClickBuySound.Play(*this);

    // The unlock is stored with the charge, so that leaving during the flight loses nothing.
    const int oldBalance = coin->Value();
    // The old balance is read before the charge because the flight is given both values.
    const int newBalance = coin->Sub(price);
    SelectedMode()->Unlock(selectedDifficulty);

    if (coinTextUpdater) {
        coinTextUpdater->SetValue(newBalance, /*animate=*/false);
    } else {
        coinText->text = std::to_string(newBalance);
    }
    UIRect& button = BuyGameModeDifficultyButton->GetRect();
    // Without a flight there is no callback to wait for, so the purchase completes directly;
    // otherwise the button would stay disabled.
    if (Coins().IsPossible(button)) {
        Coins().Spend(button, oldBalance, newBalance, /*unscaled=*/true, *this,
                      [this] { CompleteGameModeDifficultyPurchase(); });
    } else {
        CompleteGameModeDifficultyPurchase();
    }
}

void MainMenuManager::CompleteGameModeDifficultyPurchase() {
    buyAnimationPending = false;
    BuyGameModeDifficultyButton->interactable = true;
    UnlockGameModeSound.Play(*this);
    Vibrate(isVibrate, unlockVibratePattern);
    if (unlockParticle) unlockParticle->Play();
    // Works on whatever is selected now, which may differ from what was bought if the player moved
    // on during the flight. The unlock itself was made in `Purchase`.
    CommitSelection();
}

void MainMenuManager::ClickOnUnlockSelected() {
    const Mode* mode = SelectedMode();
    if (mode && mode->Unlock(selectedDifficulty)) CommitSelection();
}

void MainMenuManager::ClickOnPlay() {
    if (!IsSelectionUnlocked()) {
        UpdatePage(/*refreshCoin=*/true);
        return;
    }
    // Written once more just before the round, so that the shared settings match the selection
    // being started.
    SaveSelectionIfUnlocked();
    ApplySelectionToSettings();

    const std::string& sceneName = SelectedMode()->sceneName;
    if (IsBlank(sceneName)) return;
    if (!World::Current().scenes.Exists(sceneName)) {
        Log::Error("Gameplay scene '{}' is not in Build Settings.", sceneName);
        return;
    }
    // Comes before the music is handed over, so that a load that cannot start does not take the
    // music with it.
    if (!CheckLoadingOverlay()) return;

    if (MainMenuSoundManager::Instance) MainMenuSoundManager::Instance->KeepMusicDuringLoading();
    LoadRound(sceneName, startGameSound);
}

void MainMenuManager::ClickOnSetting(bool open) const {
    if (uiSettings) uiSettings->Show(open);
}

void MainMenuManager::ClickOnShop(bool open) const {
    if (uiShop) uiShop->Show(open);
}

void MainMenuManager::ClickOnShowInfoWindow(bool open) {
    SetGameModeWindow(open ? Window::Info : Window::None);
    // Counts as viewed only when the selected mode is active and has an info window to show. The
    // refresh below then reads the new state.
    if (open && IsGameModeActive(selectedGameType) && SelectedMode()->uiInfo) {
        Prefs().SetInt(InfoViewedKey(), 1);
        Prefs().Save();
    }
    RefreshInfoButtonAnimation();
}

void MainMenuManager::ClickOnDailyTask() const {
    const Mode* mode = SelectedMode();
    if (!mode || !mode->IsOpen() || !mode->uiDailyTask) return;
    // Initialized before it is shown, so the window opens on prepared tasks.
    if (mode->dailyTaskEntity) mode->dailyTaskEntity->Initialize();
    SetGameModeWindow(Window::DailyTask);
}

void MainMenuManager::SetGameModeWindow(Window window) const {
    // Visits every mode, so that opening a window for the selected one also closes those of the
    // others. An inactive selected mode gets `None` too.
    for (const Mode& mode : gameModeWindows) {
        mode.ShowOnly(mode.isActive && &mode == SelectedMode() ? window : Window::None);
    }
}

void MainMenuManager::PlayCoinReward(int amount, Handle<UIRect> particleStart) {
    // The balance is left out here because the flight is to show the coins arriving; without a
    // flight, the other branch refreshes it at once.
    UpdatePage(/*refreshCoin=*/false);
    if (amount > 0 && coin && Coins().IsPossible(particleStart)) {
        Coins().Earn(*particleStart, *coin, amount);
    } else {
        RefreshCoinBalance();
    }
}

void MainMenuManager::RefreshCoinBalance() {
    UpdatePage(/*refreshCoin=*/true);
    if (coinTextUpdater) coinTextUpdater->SetValue(Balance(), /*animate=*/false);
}

void MainMenuManager::NoCoinEffect() const {
    for (const Handle<UIRect>& rect : {coinPanelT, shopButtonT}) {
        if (rect) ShakeLocalPosition(rect->GetNode(), noCoinShake);
    }
}
