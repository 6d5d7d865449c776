/*
 * Joins the data assets of a run: it lists the saved variables for SaveSO, ties the save and the
 * task lists to the entities, gives the zombie mode the shared settings and loads the name lists.
 * The rest of the game reaches the one instance through Data().
 */
#include "content/data/game_data.h"

#include "engine/core/assets.h"
#include "engine/scene/world.h"

GameData::GameData() {
    save.variables = {&coins};
    // The save keeps pointers, not values, so the settings and modes must stay where they are for
    // as long as it is used.
    for (const auto& more : {settings.Variables(), fortress.Variables(), tank.Variables(), zombie.Variables(),
                             football.Variables(), dailyMissionRecords.Variables()}) {
        save.variables.insert(save.variables.end(), more.begin(), more.end());
    }
    entities = {.prefabEntity = &prefabs, .SaveEntity = &save, .startInGameStart = {&fortress.tasks, &tank.tasks}};

    zombie.settings.levelSettings = &levelSettings;
    zombie.settings.vibrationEnabled = &settings.vibration;

    personGenerator.titlesFile = ReadAsset("names/titles.txt");
    personGenerator.maleNamesFile = ReadAsset("names/male_names.txt");
    personGenerator.femaleNamesFile = ReadAsset("names/female_names.txt");
    personGenerator.lastNamesFile = ReadAsset("names/last_names.txt");
}

ModeData* GameData::ModeOf(GameType type) {
    switch (type) {
        case GameType::Sniper:
        case GameType::DailyMission: return &fortress;  // the bottle range trains the fortress's sniper
        case GameType::Tank: return &tank;
        case GameType::Zombie: return &zombie;
        case GameType::Football: return &football;
        default: return nullptr;
    }
}

GameData& Data() {
    return Service<GameData>();
}
