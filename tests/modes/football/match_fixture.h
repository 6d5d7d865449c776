#pragma once

#include "foundation/save/game_level_settings_so.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "support/world_test.h"

/// A match of bare footballers (no model, no bones) on an empty world. The manager is made by `Make` and sets itself
/// up on the next frame.
class FootballMatchTest : public WorldTest {
protected:
    using Role = FootballPlayer::Role;
    using Phase = FootballPhase;

    FootballMatchTest() { SetBalls(6); }

    static Template Bare(Role role) {
        return [role](Node& node) { node.Add<FootballPlayer>([role](FootballPlayer& p) { p.role = role; }); };
    }

    /// `configure` may change the tuning and the references before the manager wakes.
    FootballGameplayManager& Make(const std::function<void(FootballGameplayManager&)>& configure = {}) {
        return SpawnWith<FootballGameplayManager>([&](FootballGameplayManager& match) {
            match.teammate = Bare(Role::Teammate);
            match.keeper = Bare(Role::Keeper);
            match.stationary = Bare(Role::Stationary);
            match.chaser = Bare(Role::Chaser);
            match.anticipator = Bare(Role::Anticipator);
            match.enemyKeeper = Bare(Role::EnemyKeeper);
            match.ballTemplate = [](Node&) {};
            match.settings = &settings;
            match.ballCount = &balls;
            match.coins = &coins;
            match.bestScore = &best;
            if (configure) configure(match);
        });
    }

    /// Made and set up, in the briefing.
    FootballGameplayManager& Begin(const std::function<void(FootballGameplayManager&)>& configure = {}) {
        FootballGameplayManager& match = Make(configure);
        RunFrames(1);
        return match;
    }

    /// Attacks a match; the track's one level.
    void SetBalls(float count) { balls.levels = {{count, 0}}; }

    GameLevelSettingsSO settings;
    UpgradeElementSO balls;
    IntSO coins{"Test.Coins"};
    IntSO best{"Test.Best"};
};
