#pragma once

#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "support/world_test.h"

/// A match manager that stands still, a ball and footballers placed by hand, with a kick range of 20 m and a
/// running pace of 6 m/s. The manager's own frame never runs, so each test calls the part it checks.
class FootballSquadTest : public WorldTest {
protected:
    static constexpr float range = 20;

    FootballSquadTest() {
        match = &SpawnWith<FootballGameplayManager>([](FootballGameplayManager& m) { m.SetEnabled(false); });
        match->kickRange = &kickRange;
        match->runningSpeed = &runningSpeed;
        match->ball = world.CreateNode("Ball");
    }

    FootballPlayer& Add(FootballPlayer::Role role, Vec3 at) {
        Node& node = world.Instantiate("Footballer", [role](Node& n) { n.Add<FootballPlayer>().role = role; }, at);
        FootballPlayer& player = node.Get<FootballPlayer>();
        player.Home = at;
        player.SupportTarget = at;
        match->players.emplace_back(player);
        return player;
    }
    FootballPlayer& Mate(Vec3 at) { return Add(FootballPlayer::Role::Teammate, at); }
    FootballPlayer& Opponent(Vec3 at) { return Add(FootballPlayer::Role::Chaser, at); }

    /// Two opponents far upfield, so that nobody near the middle is offside.
    void OpenTheLine() {
        Opponent({-20, 0, 50});
        Opponent({20, 0, 51});
    }

    static Vec3 At(const FootballPlayer& p) { return p.GetNode().Position(); }
    static Vec3 At(const PlayerHandle& p) { return At(*p); }

    UpgradeElementSO kickRange{.levels = {{range, 0}}};
    UpgradeElementSO runningSpeed{.levels = {{6, 0}}};
    FootballGameplayManager* match = nullptr;
};
