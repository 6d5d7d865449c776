#pragma once

#include "content/data/fortress_data.h"
#include "content/data/player_settings.h"
#include "engine/scene/system.h"
#include "foundation/gyro/gyro_data.h"
#include "foundation/save/entity_manager.h"
#include "foundation/save/game_level_settings_so.h"
#include "modes/shared/iranian_person_generator.h"

/// The data assets of a run. Scenes and templates hand their components pointers into it.
class GameData final : public System {
public:
    GameData();

    IntSO coins{"Coins"};
    PlayerSettings settings;
    FortressData fortress{coins};
    Records dailyMissionRecords{"DailyMission"};

    GameLevelSettingsSO levelSettings;
    GyroData gyro;
    IranianPersonGenerator personGenerator;
    PrefabsSO prefabs;
    SaveSO save;
    EntityManagerSO entities;
};

GameData& Data();
