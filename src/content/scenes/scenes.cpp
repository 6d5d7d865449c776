/*
 * Connects the game's content to a new world: the themed screen surround first, then the
 * templates, and last a builder function for each scene name. The templates go into the prefabs of
 * the shared game data and not into the world itself. The scenes are handed over as functions, so
 * none of them is built here.
 */
#include "content/scenes/scenes.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/football/football_scene.h"
#include "content/football/screen/football_screen.h"
#include "content/fortress/arena/arena.h"
#include "content/fortress/arena/projectiles.h"
#include "content/fortress/daily_mission_scene.h"
#include "content/fortress/fortress_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/start_scene.h"
#include "content/screens/play_hud.h"
#include "content/tank/road.h"
#include "content/tank/tank_scene.h"
#include "content/tank/tank_templates.h"
#include "content/ui/coins.h"
#include "content/ui/surround.h"
#include "content/zombie/screen/zombie_screen.h"
#include "content/zombie/zombie_effects.h"
#include "content/zombie/zombie_scene.h"
#include "engine/scene/world.h"

void RegisterContent(World& world) {
    world.Provide<ScreenSurround, ThemedSurround>();
    RegisterProjectileTemplates(Data().prefabs);
    RegisterEffectTemplates(Data().prefabs);
    RegisterHudTemplates(Data().prefabs);
    RegisterRewardTemplates(Data().prefabs);
    RegisterArenaTemplates(Data().prefabs);
    RegisterBottleTemplate(Data().prefabs);
    RegisterRoadTemplates(Data().prefabs);
    RegisterTankTemplates(Data().prefabs);
    RegisterZombieTemplates(Data().prefabs);
    RegisterZombieScreenTemplates(Data().prefabs);
    RegisterFootballScreenTemplates(Data().prefabs);
    // The names come from the constants in scenes.h and reach further than this table: the menu's
    // hints form the key "PlayCount_Fortress" from one of them, so a renamed scene also changes
    // which saved key is looked up.
    world.scenes.Register(scenes::start, BuildStartScene);
    world.scenes.Register(scenes::mainMenu, BuildMainMenuScene);
    world.scenes.Register(scenes::fortress, BuildFortressScene);
    world.scenes.Register(scenes::dailyMission, BuildDailyMissionScene);
    world.scenes.Register(scenes::tank, BuildTankScene);
    world.scenes.Register(scenes::zombie, BuildZombieScene);
    world.scenes.Register(scenes::football, BuildFootballScene);
}
