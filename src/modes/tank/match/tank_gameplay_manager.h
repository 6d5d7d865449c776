#pragma once

#include <optional>
#include <string>

#include "engine/platform/haptics.h"
#include "engine/scene/node.h"
#include "foundation/save/game_level_settings_so.h"
#include "modes/round/mode_bindings.h"
#include "modes/tank/match/tank_types.h"

class IntSO;
class PrefabsSO;
class UIGamePauseMenu;

namespace Tulvarin::TankMode {

class ITankFeedback;
class ITankRoad;
class ITankStatusDisplay;
class TankAimController;
class TankHealth;
class TankInit;
class TankInputController;
class TankLaneLayout;
class TankMotor;
class TankScoreSystem;
class TankWeaponController;
struct TankProgressSO;
struct TankUpgradeSetSO;

/// Runs a tank run: the briefing, the drive, the pause, the out-of-shells offer and the end, which comes only when
/// the tank is destroyed. It readies every part of the tank when it wakes, and each part acts only while `IsPlaying`.
class TankGameplayManager final : public Component, public ITankMatch {
public:
    static constexpr const char* destroyedReason = "TANK DESTROYED";
    static constexpr const char* outOfShellsReason = "OUT OF SHELLS";
    static constexpr float defaultEndDelay = -1;  // take `showEndUIDelay`
    static constexpr float escapeDamageWithoutEnemy = 3;

    /// From the wake of a manager until it is destroyed; unset outside the tank's scene.
    static inline Handle<TankGameplayManager> Instance;

    PrefabsSO* prefab = nullptr;
    PrefabsSO* sharedPrefab = nullptr;  // optional
    const GameLevelSettingsSO* gameSettings = nullptr;
    bool useSelectedDifficulty = true;  // else, or without `gameSettings`, `testDifficulty`
    GameDifficultyType testDifficulty = GameDifficultyType::Easy;
    const TankUpgradeSetSO* upgrades = nullptr;  // optional
    const TankProgressSO* progress = nullptr;    // optional
    IntSO* coin = nullptr;                       // optional
    Handle<TankLaneLayout> lanes;
    Handle<TankMotor> motor;
    Handle<TankAimController> aim;
    Handle<TankInputController> input;
    Handle<TankWeaponController> weapons;
    Handle<TankHealth> health;
    Handle<TankInit> tankInit;
    float showEndUIDelay = 1.7f;     // scaled seconds
    Handle<ITankFeedback> feedback;  // optional
    Handle<ITankRoad> spawner;
    Handle<TankScoreSystem> scoreSystem;
    Handle<UIGamePauseMenu> pauseMenu;    // optional
    Handle<ITankStatusDisplay> statusUI;  // optional
    std::string mainMenuScene = "Main Menu";

    TankGameState State() const { return state; }
    bool IsPlaying() const override { return state == TankGameState::Playing; }
    bool HasEnded() const override { return state == TankGameState::Ended; }
    GameDifficultyType Difficulty() const { return difficulty; }
    int Kills() const;
    int Score() const;
    /// 0 without the record.
    int BestScore() const;
    /// None before the end.
    const std::optional<std::string>& EndReason() const { return endReason; }
    /// Seconds of play.
    float Elapsed() const { return elapsed; }

    /// Leaves the briefing.
    void StartGame();
    /// Without a pause window the run never freezes, since nothing could show the pause or end it.
    void SetPaused(bool paused);
    /// Freezes the run on the out-of-shells offer; ends it when there is no offer.
    void ShowNoAmmo();
    /// Leaves the offer with no shell added.
    void CloseNoAmmo();
    /// Leaves the offer with that many shells more. Nothing outside the offer.
    void Revive(int shells) override;
    /// Once a run. A negative delay means `showEndUIDelay`.
    void EndGame(std::string reason, float delay);
    void Restart() override;
    void GoToMenu();
    void Load(const std::string& scene);
    void SetGameplayUI(bool show) const;
    void ShowEnd() const;
    void EnemyKilled(int points, float distance, TankEnemyKind kind) const;
    /// A soldier got past the tank, which pays what he cost: the enemy's escape damage, felt through its pattern.
    void SoldierPassed(float escapeDamage = escapeDamageWithoutEnemy, const HapticPattern* escapeVibration = nullptr);

    bool RequestPause(bool on) override {
        SetPaused(on);
        return true;
    }
    bool DeclineOffer() override {
        CloseNoAmmo();
        return true;
    }
    void Exit() override { GoToMenu(); }

protected:
    void OnWake() override;
    void OnFirstFrame() override { StartRoutine(Start()); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    GameDifficultyType ChosenDifficulty() const;
    void LoadSavedData() const;
    Routine Start();
    void EnterPlay();

    TankGameState state = TankGameState::Briefing;
    GameDifficultyType difficulty = GameDifficultyType::Easy;
    std::optional<std::string> endReason;
    float elapsed = 0;
};

}  // namespace Tulvarin::TankMode
