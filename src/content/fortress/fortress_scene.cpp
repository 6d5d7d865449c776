/*
 * Puts the fortress mode together: the arena, the HUD, the sniper, the round, and the buttons and
 * screens over them. Each step hands on what the next ones need: the HUD's controls go to the
 * hero, hero and HUD go to the round, and the arena's navigation graph goes to the round's
 * manager.
 */
#include "content/fortress/fortress_scene.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/arena.h"
#include "content/fortress/round.h"
#include "content/scenes/scenes.h"
#include "content/screens/ammo_offer.h"
#include "content/screens/missile_button.h"
#include "content/screens/pause_menu.h"
#include "content/screens/results_screen.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/score_system.h"

namespace {

// Hands the manager and its score system pointers to the shared tasks and tags. The score system
// is looked up on the manager's own node, so the round must have been added first.
void ReportToDailyTasks(GameplayManager& manager) {
    FortressData& data = Data().fortress;
    manager.dailyTaskEntity = &data.tasks;
    manager.endTaskTypes = {&data.tags.roundEnd};

    auto& score = manager.GetNode().Get<ScoreSystem>();
    score.scoreTaskTypes = {&data.tags.score};
    score.scoreX2TaskTypes = {&data.tags.multiplier2};
    score.scoreX5TaskTypes = {&data.tags.multiplier5};
    score.scoreX10TaskTypes = {&data.tags.multiplier10};
}

}  // namespace

void BuildFortressScene(Node& scene) {
    const Arena arena = AddArena(scene);
    const PlayHud hud = AddFortressHud(scene);
    const Hero hero = AddSniper(scene, hud);

    GameplayManager& manager = AddRound(scene, scenes::fortress, hero, hud, Data().fortress.records);
    manager.navGraph = arena.navGraph;
    manager.effectiveObjects = arena.effectiveObjects;
    ReportToDailyTasks(manager);

    AddMissileButton(scene, hud.controls, hud.handedness, icons::Magazine()).magazine = hero.magazine;
    AddAmmoOffer(scene, hero.magazine);
    AddPauseMenu(scene, hud.controls, hero.graphics);
    AddResultsScreen(scene, Data().fortress, ResultsFor::Fortress);
}
