#pragma once

#include "engine/scene/system.h"
#include "foundation/gyro/gyro_data.h"
#include "foundation/save/entity_manager.h"
#include "foundation/save/game_level_settings_so.h"

/// The data assets of a run. Scenes and templates hand their components pointers into it.
class GameData final : public System {
public:
    GameData();

    IntSO coins{"Coins"};

    GameLevelSettingsSO levelSettings;
    GyroData gyro;
    PrefabsSO prefabs;
    SaveSO save;
    EntityManagerSO entities;
};

GameData& Data();
