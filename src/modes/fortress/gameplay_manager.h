#pragma once

#include "engine/scene/node.h"
#include "foundation/graphics/environment_changer.h"
#include "foundation/save/game_level_settings_so.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/round/fortress_bindings.h"

class AudioSource;
class CreateEffectiveObjects;
class DailyTaskSO;
class NavGraph;
class PrefabsSO;

/// Runs one round of the fortress mode or of the bottle stage: briefing, play, the out-of-ammo offer, the end and the
/// results.
class GameplayManager : public Component, public IFortressRound, public IPlayCounter {
public:
    static inline Handle<GameplayManager> Instance;

    Handle<NavGraph> navGraph;  // optional
    const GameLevelSettingsSO* gameLevelSettings = nullptr;
    Handle<CreateEffectiveObjects> effectiveObjects;  // optional
    PrefabsSO* prefab = nullptr;
    std::string mainMenuSceneName;
    std::string restartSceneName;
    Handle<Node> heroT;
    float showEndUIDelay = 2;  // seconds, scaled
    Handle<AudioSource> endAudioSource;
    bool shouldSetBestScore = true;
    DailyTaskSO* dailyTaskEntity = nullptr;  // optional
    TaskTags endTaskTypes;

    Handle<Node> HeroT() const { return heroT; }
    /// How often this scene has been started, this time included.
    int PlayCount() const override { return playCount; }
    bool IsFirstGame() const override { return playCount == 1; }
    bool HasStarted() const { return gameStarted; }
    bool HasEnded() const override { return gameEnded; }
    /// Out of the briefing, not frozen by the offer or the pause menu, and not over.
    bool IsPlaying() const override;

    /// Leaves the briefing.
    void StartGame();
    /// Freezes the round on the out-of-ammo offer.
    void OpenNoBullet();
    void Revive(int magNumber) override;
    void EndGame();
    void Restart() override;
    void GoToMenu() override;

    /// Reports nothing once the round has ended.
    void ReportDailyTask(const TaskTags& taskTypes, int number);

protected:
    void OnWake() override;
    void OnFirstFrame() override { StartRoutine(SetUp()); }

private:
    enum class Screen { Briefing, Play, Offer, Results };

    void CountPlay();
    Routine SetUp();
    void BuildArena(GameDifficultyType difficulty);
    void ReportEnd();
    void PayAhead() const;
    void SetEndUI();
    void Leave(const std::string& sceneName, float minimumSeconds, bool showNewTip);
    static void ShowOnly(Screen screen);

    int playCount = 0;
    bool navigationReady = false;
    bool gameStarted = false;
    bool gameEnded = false;
    bool leaving = false;
};
