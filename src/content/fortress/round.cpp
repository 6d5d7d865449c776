/*
 * Wires up one round on a scene: a child node gets the manager, the sound of the round's end and
 * the score keeper, while the reward layer and button sounds go on the scene itself. The manager
 * and the score are given addresses inside the game data and the records, so those objects must
 * outlive the round and stay in place.
 */
#include "content/fortress/round.h"

#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/coins.h"
#include "content/ui/windows.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/score_system.h"

namespace {

void AddScoreKeeper(Node& round, HeroMagazine& magazine, Records& records) {
    auto& score = round.Add<ScoreSystem>();
    score.heroMagazine = magazine;
    // Pointers, not copies, link the score to the bests, so each stage's records are its own.
    score.maxScore = &records.score;
    score.maxKill = &records.kills;
    score.maxKillAccuracy = &records.accuracy;
    score.maxKillInARow = &records.killsInARow;
    score.maxKillDistance = &records.distance;
    score.isVibrate = &Data().settings.vibration;
    score.addCircleXSound = sounds::MultiplierUp();
    score.addCircleXVibratePattern = vibrations::MultiplierUp();
    score.subCircleXSound = sounds::MultiplierDown();
    score.subCircleXVibratePattern = vibrations::MultiplierDown();
}

}  // namespace

GameplayManager& AddRound(Node& scene, const char* sceneName, const Hero& hero, const PlayHud& hud, Records& records) {
    Node& round = scene.AddChild("Round");
    auto& manager = round.Add<GameplayManager>();
    manager.order = -50;  // it counts the play and empties the pools before the rest of the scene wakes
    manager.gameLevelSettings = &Data().levelSettings;
    manager.prefab = &Data().prefabs;
    manager.mainMenuSceneName = scenes::mainMenu;
    manager.restartSceneName = sceneName;
    manager.heroT = hero.node;
    manager.endAudioSource = sounds::AddSource(round, sounds::RoundEnd());
    // Play starts through this event, when the briefing reports that it was continued.
    hud.briefing.Continued.Subscribe(manager, &GameplayManager::StartGame);

    AddScoreKeeper(round, hero.magazine, records);
    AddRewardLayer(scene);
    AddButtonSounds(scene);
    return manager;
}
