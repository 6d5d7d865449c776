/*
 * Takes one round from briefing to results, with ShowOnly switching the interface at each stage.
 * Waking counts the play and prepares the prefabs; the first frame starts SetUp, which builds the
 * arena and readies the waves while the briefing is up. OpenNoBullet and Revive stop and restart
 * the clock, and EndGame settles reports, record and pay before the results open after a delay.
 * The flags gameStarted, gameEnded, navigationReady and leaving decide which of these calls still
 * take effect.
 */
#include "modes/fortress/gameplay_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_graph.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/prefabs/prefabs_so.h"
#include "frontend/boot/ui_loading.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/fortress/animal_creator.h"
#include "modes/fortress/attack_degree_graphic_manager.h"
#include "modes/fortress/bottle_creator.h"
#include "modes/fortress/create_effective_objects.h"
#include "modes/fortress/create_fortress_holders.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/score_system.h"
#include "modes/fortress/spawner_manager.h"
#include "modes/round/ui_control.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_magazine.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/round/ui_score.h"
#include "modes/round/ui_timer.h"
#include "modes/round/ui_tutorial.h"

namespace {

template <class Widget>
void ShowIfPresent(bool on) {
    if (Widget::Instance) Widget::Instance->Show(on);
}

}  // namespace

void GameplayManager::OnWake() {
    Instance = this;
    IFortressRound::Current = this;
    IPlayCounter::Current = this;
    CountPlay();
    prefab->Initialize();
    if (dailyTaskEntity) dailyTaskEntity->ResetOneGameTasks();
}

void GameplayManager::CountPlay() {
    const std::string key = "PlayCount_" + World::Current().scenes.ActiveName();
    // The count is kept per scene name, so each scene has its own first game. Saturating keeps a
    // full counter at the top instead of overflowing.
    playCount = SaturatingAdd(Prefs().GetInt(key), 1);
    Prefs().SetInt(key, playCount);
    Prefs().Save();
}

Routine GameplayManager::SetUp() {
    const GameDifficultyType difficulty = gameLevelSettings->gameDifficultyType;
    ShowOnly(Screen::Briefing);
    BuildArena(difficulty);
    co_await NextFrame();
    if (navGraph) co_await navGraph->Scan();

    // Whichever comes second, this or the end of the briefing, starts the waves.
    if (const auto spawner = SpawnerManager::Instance) {
        spawner->Initialize(difficulty);
        // If the briefing ends during the scan, StartGame finds navigationReady false, leaves the
        // spawner alone and sets gameStarted, which is picked up here. Nothing is awaited between
        // this check and setting navigationReady, so the waves cannot be started from both sides.
        if (gameStarted) spawner->StartGame();
    }
    navigationReady = true;
}

void GameplayManager::BuildArena(GameDifficultyType difficulty) {
    AttackDegreeGraphicManager::Instance->Initialize(difficulty);
    if (const auto holders = CreateFortressHolders::Instance) {
        holders->CreateHolders();
        holders->InitializeFortresses(difficulty);
        // Runs only where there are holders, and after their fortresses are set up.
        if (effectiveObjects) effectiveObjects->Initialize();
    }
    if (AnimalCreator::Instance) AnimalCreator::Instance->Initialize(difficulty);
}

void GameplayManager::StartGame() {
    ShowOnly(Screen::Play);
    if (BottleCreator::Instance) BottleCreator::Instance->Initialize();
    if (navigationReady && SpawnerManager::Instance) SpawnerManager::Instance->StartGame();
    gameStarted = true;
}

bool GameplayManager::IsPlaying() const {
    return gameStarted && !gameEnded && Time().scale > 0;
}

void GameplayManager::OpenNoBullet() {
    // A finger that is lifted behind the loading screen must not carry a frozen clock into the next scene.
    if (gameEnded || leaving) return;
    Time().scale = 0;
    ShowOnly(Screen::Offer);
}

void GameplayManager::Revive(int magNumber) {
    // A revive that arrives after the end must not bring the play screen back.
    if (gameEnded) return;
    Time().scale = 1;
    heroT->Get<HeroMagazine>().AddMagazineFromRevive(magNumber);
    ShowOnly(Screen::Play);
}

void GameplayManager::EndGame() {
    // The flag flips before anything else, so a second call does nothing and ReportDailyTask is
    // already closed; ReportEnd therefore goes to dailyTaskEntity directly.
    if (std::exchange(gameEnded, true)) return;
    ReportEnd();
    if (SpawnerManager::Instance) SpawnerManager::Instance->StopAll();
    if (!IsFirstGame() && shouldSetBestScore) ScoreSystem::instance->UpdateMaxScores();
    // With the record, in the same flush: the results open only after the hero's fall.
    PayAhead();
    endAudioSource->Play();
    // The delay runs on scaled time, so freezing the clock during it also holds back the results.
    Delay(*this, showEndUIDelay, [this] { SetEndUI(); });
}

void GameplayManager::ReportEnd() {
    if (!dailyTaskEntity) return;
    if (!endTaskTypes.empty()) dailyTaskEntity->TaskDone(endTaskTypes, 1);
    if (ScoreSystem::instance) ScoreSystem::instance->ReportFinalScore(dailyTaskEntity);
}

void GameplayManager::ReportDailyTask(const TaskTags& taskTypes, int number) {
    if (!gameEnded && dailyTaskEntity && !taskTypes.empty()) dailyTaskEntity->TaskDone(taskTypes, number);
}

void GameplayManager::SetEndUI() {
    ShowOnly(Screen::Results);
    // Read now and not at the end, so points gained during the delay are shown.
    UIEnd::Instance->UpdateUI(ScoreSystem::instance->KilledEnemy(), ScoreSystem::instance->Score());
}

void GameplayManager::ShowOnly(Screen screen) {
    const bool playing = screen == Screen::Play;
    UITutorial::Instance->Show(screen == Screen::Briefing);
    UIControl::Instance->Show(playing);
    ShowIfPresent<UIScore>(playing);
    ShowIfPresent<UIMagazine>(playing);
    ShowIfPresent<UINoBulletEnd>(screen == Screen::Offer);
    UIEnd::Instance->Show(screen == Screen::Results);
    // The offer leaves the timer as it stands; play shows it and the other screens hide it.
    if (screen != Screen::Offer) ShowIfPresent<UITimer>(playing);
}

void GameplayManager::GoToMenu() {
    Leave(mainMenuSceneName, /*minimumSeconds=*/1, /*showNewTip=*/false);
}

void GameplayManager::Restart() {
    Leave(restartSceneName, /*minimumSeconds=*/2, /*showNewTip=*/true);
}

void GameplayManager::PayAhead() const {
    if (ScoreSystem::instance) UIEnd::Instance->PayAhead(ScoreSystem::instance->Score());
}

void GameplayManager::Leave(const std::string& sceneName, float minimumSeconds, bool showNewTip) {
    // A round left through the pause menu before its results opened still pays what it scored after its end.
    if (gameEnded) PayAhead();
    leaving = true;
    // The offer leaves the scale at 0, and a round can be left from there.
    Time().scale = 1;
    UILoading::Instance->LoadScene(sceneName, minimumSeconds, /*showStartButton=*/false, showNewTip);
}
