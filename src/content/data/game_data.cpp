#include "content/data/game_data.h"

#include "engine/scene/world.h"

GameData::GameData() {
    save.variables = {&coins};
    for (const auto& more : {settings.Variables(), fortress.Variables(), dailyMissionRecords.Variables()}) {
        save.variables.insert(save.variables.end(), more.begin(), more.end());
    }
    entities = {.prefabEntity = &prefabs, .SaveEntity = &save, .startInGameStart = {&fortress.tasks}};
}

GameData& Data() {
    return Service<GameData>();
}
