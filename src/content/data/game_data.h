#pragma once

#include "content/data/player_settings.h"
#include "content/football/football_data.h"
#include "content/fortress/fortress_data.h"
#include "content/tank/tank_data.h"
#include "content/zombie/zombie_data.h"
#include "engine/scene/system.h"
#include "foundation/gyro/gyro_data.h"
#include "foundation/save/entity_manager.h"
#include "foundation/save/game_level_settings_so.h"
#include "foundation/variables/balance_so.h"
#include "modes/shared/iranian_person_generator.h"

/// The data assets of a run. Scenes and templates hand their components pointers into it.
class GameData final : public System {
public:
    GameData();

    /// The mode whose economy a kind of round spends and earns; none for a mode that is not built.
    ModeData* ModeOf(GameType type);

    BalanceSO coins{"Coins"};
    PlayerSettings settings;
    FortressData fortress{coins};
    TankData tank{coins};
    ZombieData zombie{coins};
    FootballData football{coins};
    Records dailyMissionRecords{"DailyMission"};

    GameLevelSettingsSO levelSettings;
    GyroData gyro;
    IranianPersonGenerator personGenerator;
    PrefabsSO prefabs;
    SaveSO save;
    EntityManagerSO entities;
};

GameData& Data();
