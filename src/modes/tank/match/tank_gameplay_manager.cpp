/*
 * Moves a tank run between its states and keeps the clock, the input and the HUD in step with
 * them. StartGame leads from the briefing into play; pause and the out-of-shells offer stop the
 * clock and lead back to play; EndGame closes the run from any other state, and nothing here leads
 * out of the end. OnWake readies the tank's parts, and Start sets up the road, the widgets and the
 * score around the first frame. The parts report kills, escapes and an empty magazine back here.
 */
#include "modes/tank/match/tank_gameplay_manager.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "frontend/boot/ui_loading.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/round/ui_control.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/round/ui_tutorial.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_input_controller.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/hud/tank_ui_score.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_init.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_progress_so.h"
#include "modes/tank/match/tank_score_system.h"
#include "modes/tank/match/tank_upgrade_set_so.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float minimumLoadingSeconds = 0.5f;
constexpr int escapeVibrationPriority = 1;

// A scene may lack the widget; the call then does nothing.
template <class Widget>
void ShowIfPresent(bool on) {
    if (Widget::Instance) Widget::Instance->Show(on);
}

}  // namespace

void TankGameplayManager::OnWake() {
    Instance = this;
    ITankMatch::Current = this;
    Time().scale = 1;
    prefab->Initialize();
    // Both fields may name the same asset, which is then initialized once.
    if (sharedPrefab && sharedPrefab != prefab) sharedPrefab->Initialize();
    // Ahead of the parts, because `tankInit` takes their stats from the upgrades' current levels.
    LoadSavedData();

    difficulty = ChosenDifficulty();
    lanes->Initialize(difficulty);
    motor->Initialize(*this);
    aim->Initialize(*this);
    tankInit->Initialize(*this);
    input->Initialize(*this);
}

void TankGameplayManager::LoadSavedData() const {
    if (upgrades) upgrades->Load();
    if (progress) progress->Load();
    if (coin) coin->Load();
    if (progress && progress->dailyTasks) progress->dailyTasks->ResetOneGameTasks();
}

GameDifficultyType TankGameplayManager::ChosenDifficulty() const {
    return useSelectedDifficulty && gameSettings ? gameSettings->gameDifficultyType : testDifficulty;
}

Routine TankGameplayManager::Start() {
    spawner->Initialize(*this);
    SetGameplayUI(false);
    ShowIfPresent<UITutorial>(true);
    ShowIfPresent<UIEnd>(false);
    ShowIfPresent<UINoBulletEnd>(false);
    co_await NextFrame();

    // After the widgets' own first frames, which set them up.
    if (ITankShellDisplay::Instance) ITankShellDisplay::Instance->Initialize(weapons->Shells());
    scoreSystem->Initialize(*this);
}

void TankGameplayManager::OnFrame() {
    // Briefing, pause, offer and end add nothing to the time.
    if (IsPlaying()) elapsed += Time().Delta();
}

void TankGameplayManager::OnDestroy() {
    // Another manager may have woken and registered itself before this one goes; its registration
    // must stay.
    if (Instance.Get() == this) Instance = nullptr;
    if (ITankMatch::Current.Get() == this) ITankMatch::Current = nullptr;
    // The scale outlives the scene, so leaving a frozen run must not freeze what comes next.
    Time().scale = 1;
}

int TankGameplayManager::Kills() const {
    return scoreSystem->Kills();
}

int TankGameplayManager::Score() const {
    return scoreSystem->Score();
}

int TankGameplayManager::BestScore() const {
    return progress && progress->maxScore ? progress->maxScore->Value() : 0;
}

void TankGameplayManager::StartGame() {
    // A late or repeated call must not put a paused or ended run back into play.
    if (state != TankGameState::Briefing) return;
    state = TankGameState::Playing;
    aim->Recenter();
    input->Cancel();
    ShowIfPresent<UITutorial>(false);
    SetGameplayUI(true);
}

void TankGameplayManager::SetPaused(bool paused) {
    // During the offer, an unpause would otherwise start the run again behind the offer's window.
    if (state != TankGameState::Playing && state != TankGameState::Paused) return;
    if (!pauseMenu) return;
    state = paused ? TankGameState::Paused : TankGameState::Playing;
    input->Cancel();
    Time().scale = paused ? 0 : 1;
    pauseMenu->Show(paused, /*immediately=*/false);
}

void TankGameplayManager::ShowNoAmmo() {
    if (state != TankGameState::Playing) return;
    // Without the offer, running dry would leave the tank driving on with nothing to fire for ever.
    if (!UINoBulletEnd::Instance) {
        EndGame(outOfShellsReason, defaultEndDelay);
        return;
    }
    state = TankGameState::NoAmmo;
    input->Cancel();
    Time().scale = 0;
    SetGameplayUI(false);
    UINoBulletEnd::Instance->Show(true);
}

void TankGameplayManager::CloseNoAmmo() {
    if (state != TankGameState::NoAmmo) return;
    ShowIfPresent<UINoBulletEnd>(false);
    EnterPlay();
}

void TankGameplayManager::EnterPlay() {
    state = TankGameState::Playing;
    Time().scale = 1;
    input->Cancel();
    SetGameplayUI(true);
}

void TankGameplayManager::Revive(int shells) {
    // Tested here as well, since CloseNoAmmo returns silently and the shells would still be added
    // outside the offer.
    if (state != TankGameState::NoAmmo) return;
    // Back in play first, so that the shells arrive in a running match.
    CloseNoAmmo();
    weapons->AddShells(shells, /*streakReward=*/false);
}

void TankGameplayManager::EndGame(std::string reason, float delay) {
    // The first end counts: a later call changes neither the reason nor the saved results.
    if (state == TankGameState::Ended) return;
    endReason = std::move(reason);
    state = TankGameState::Ended;
    input->Cancel();
    // The run may end from a pause or the offer with the scale at 0, where a delay in scaled
    // seconds would never run out.
    Time().scale = 1;
    // Saved before the delay, so that the results do not depend on the end screen being reached.
    scoreSystem->SaveResults();
    Prefs().Save();

    SetGameplayUI(false);
    ShowIfPresent<UINoBulletEnd>(false);
    if (pauseMenu) pauseMenu->Show(false, /*immediately=*/true);
    ShowIfPresent<UITutorial>(false);

    // With the default settings -1 becomes 1.7 seconds; 0 stays 0 and shows the screen at once.
    if (delay < 0) delay = showEndUIDelay;
    if (delay > 0) {
        Delay(*this, delay, [this] { ShowEnd(); });
    } else {
        ShowEnd();
    }
}

void TankGameplayManager::ShowEnd() const {
    if (!UIEnd::Instance) return;
    UIEnd::Instance->Show(true);
    UIEnd::Instance->UpdateUI(scoreSystem->Kills(), scoreSystem->Score());
}

void TankGameplayManager::SetGameplayUI(bool show) const {
    ShowIfPresent<UIControl>(show);
    ShowIfPresent<TankUIScore>(show);
    ShowIfPresent<ITankShellDisplay>(show);
    if (statusUI) statusUI->Show(show);
}

void TankGameplayManager::EnemyKilled(int points, float distance, TankEnemyKind kind) const {
    scoreSystem->EnemyKilled(points, distance, kind);
}

void TankGameplayManager::SoldierPassed(float escapeDamage, const HapticPattern* escapeVibration) {
    if (!IsPlaying()) return;
    // Not a hit: the cannon's streak survives, and if this takes the last hit points the tank dies
    // without a shake. The run may thus have ended when this returns, and the vibration is still
    // played.
    health->Damage(escapeDamage, /*hitFeedback=*/false, /*resetStreak=*/false);
    if (escapeVibration && feedback) feedback->PlayPattern(*escapeVibration, escapeVibrationPriority);
}

void TankGameplayManager::Restart() {
    // Loading the active scene again brings a new manager, so no field is reset by hand.
    Load(World::Current().scenes.ActiveName());
}

void TankGameplayManager::GoToMenu() {
    Load(mainMenuScene);
}

void TankGameplayManager::Load(const std::string& scene) {
    input->Cancel();
    // Restart and exit can be chosen while the run is frozen, and the load should not begin at
    // scale 0.
    Time().scale = 1;
    if (UILoading::Instance) {
        UILoading::Instance->LoadScene(scene, minimumLoadingSeconds, /*showEndButton=*/false, /*showNewText=*/false);
    } else {
        World::Current().scenes.Load(scene);
    }
}

}  // namespace Tulvarin::TankMode
