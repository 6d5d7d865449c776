#pragma once

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/spawner_manager.h"
#include "support/playthrough_test.h"

/// The real game, for the playthroughs of a round.
class RoundTest : public PlaythroughTest {
protected:
    /// A fortress round in play whose waves never come. The hero faces away from the arena, where only the test's
    /// targets stand.
    void StartQuietRound(int earlierPlays = 1) {
        Launch();
        Prefs().SetInt("PlayCount_Fortress", earlierPlays);
        Play("start Sniper Easy");
        SpawnerManager::Instance->minMaxN60Delays.clear();
        Play("tap Continue\nturn 180 0.5\nwait 1");
    }

    /// What a kill at this moment would leave of the balance.
    int StoredCoins() {
        Prefs().WaitForDisk();
        return Json::Parse(ReadFile(dataFolder / "preferences.json").value_or("")).value_or(Json())["Coins"].AsInt();
    }

    static Node& Hero() { return *GameplayManager::Instance->HeroT(); }
    static HeroMagazine& Magazine() { return Hero().Get<HeroMagazine>(); }
};
