#include "content/data/game_data.h"

#include "engine/scene/world.h"

GameData::GameData() {
    save.variables = {&coins};
    entities = {.prefabEntity = &prefabs, .SaveEntity = &save};
}

GameData& Data() {
    return Service<GameData>();
}
