#pragma once

#include "foundation/save/game_level_settings_so.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "support/world_test.h"

/// A match that nobody plays, with bare footballers placed by hand at their home spots: the positioning is called on it
/// directly. The kick reaches 20 m and the row is Easy unless a test says otherwise.
class FootballDefenceTest : public WorldTest {
protected:
    using Role = FootballPlayer::Role;

    FootballDefenceTest() {
        match = &Spawn([](Node&) {}).Add<FootballGameplayManager>([&](FootballGameplayManager& g) {
            g.settings = &settings;
            g.kickRange = &kickRange;
            g.runningSpeed = &runningSpeed;
            g.SetEnabled(false);
        });
    }

    FootballPlayer& AddPlayer(Role role, Vec3 at) {
        FootballPlayer& p = Spawn([](Node&) {}, at).Add<FootballPlayer>([&](FootballPlayer& f) {
            f.role = role;
            f.Home = at;
        });
        match->players.emplace_back(p);
        return p;
    }

    FootballPlayer& Opponent(Vec3 at) { return AddPlayer(Role::Stationary, at); }
    FootballPlayer& Teammate(Vec3 at) { return AddPlayer(Role::Teammate, at); }

    static Vec3 At(const FootballPlayer& p) { return p.GetNode().Position(); }

    GameLevelSettingsSO settings;
    IntSO rangeLevel{"Range"};
    UpgradeElementSO kickRange{.levelEntity = &rangeLevel, .levels = {{20, 0}}};
    IntSO runLevel{"Running"};
    UpgradeElementSO runningSpeed{.levelEntity = &runLevel, .levels = {{5, 0}, {6, 10}}};
    FootballGameplayManager* match = nullptr;
};
