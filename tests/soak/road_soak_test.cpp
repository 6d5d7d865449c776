#include "drive/tank_bot.h"
#include "engine/physics/rigid_body.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/world/tank_effect.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_mine.h"
#include "soak/soak_test.h"

namespace {

using namespace Tulvarin::TankMode;

constexpr float fallenAway = 300;  // metres from the tank: no body of the road is ever so far
// The road's pressure is full after six minutes at the reference speed, and more may stand on it at once from then on.
constexpr double fullPressure = 6;  // minutes

/// The bot drives a tank that nothing destroys and that never runs dry, as fast as frames run.
class RoadSoak : public SoakTest {
protected:
    struct Pools {
        std::size_t enemies = 0;
        std::size_t mines = 0;
        std::size_t shots = 0;
        std::size_t effects = 0;
    };

    static Pools CountPools() {
        const World& world = World::Current();
        return {world.FindAll<TankEnemy>().size(), world.FindAll<TankMine>().size(),
                world.FindAll<TankProjectile>().size(), world.FindAll<TankEffect>().size()};
    }

    /// The paths of the bodies in play that have been flung or have fallen far from the road.
    static std::vector<std::string> FarBodies() {
        const Vec3 tank = TankGameplayManager::Instance->motor->GetNode().Position();
        std::vector<std::string> far;
        for (const auto& body : World::Current().FindAll<RigidBody>()) {
            const Node& node = body->GetNode();
            if (node.IsActive() && Distance(node.Position(), tank) > fallenAway) far.push_back(node.Path());
        }
        return far;
    }

    void Drive(double minutes) {
        constexpr double stretch = 10;  // seconds of play between two checks
        TankGameplayManager& run = *TankGameplayManager::Instance;
        for (double driven = 0; driven < minutes * 60; driven += stretch) {
            if (run.weapons->Shells() < 5) run.weapons->AddShells(20, /*streakReward=*/false);
            AutoplayTank(*driver, stretch, random.Value(), Controls::Phone);
            ASSERT_TRUE(run.IsPlaying());
            // Physics would follow such a body for ever, at a cost that grows as it goes.
            ASSERT_THAT(FarBodies(), testing::IsEmpty()) << "after " << Time().Now() << " s";
        }
    }
};

TEST_P(RoadSoak, AnHourOfDrivingLeavesThePoolsAndTheMemoryAsAfterTwoMinutesAtFullPressure) {
    constexpr double heapSlackKiB = 1024;
    Launch();
    if (!HasTheRoadsEnemies()) GTEST_SKIP() << "The road's enemies have no templates yet.";
    Play(fmt::format("start Tank {}\ntap Continue", NameOf(allDifficulties[GetParam() % allDifficulties.size()])));
    TankGameplayManager::Instance->health->Initialize(*TankGameplayManager::Instance, 1e9f);

    Drive(fullPressure + 2);
    if (HasFatalFailure()) return;
    const Footprint early = Measure();
    const Pools earlyPools = CountPools();
    Drive(60 - fullPressure - 2);
    if (HasFatalFailure()) return;
    const Footprint late = Measure();
    const Pools latePools = CountPools();

    EXPECT_NEAR(TankGameplayManager::Instance->motor->Distance(), 8 * 3600, 8 * 60);
    // A few more at most, for the rare moment that more stand on the road at once than ever before.
    EXPECT_LE(latePools.enemies, earlyPools.enemies * 11 / 10 + 3);
    EXPECT_LE(latePools.mines, earlyPools.mines * 11 / 10 + 3);
    EXPECT_LE(latePools.shots, earlyPools.shots * 11 / 10 + 3);
    EXPECT_LE(latePools.effects, earlyPools.effects * 11 / 10 + 3);
    // A pool grows to its busiest moment, which may come late: a few more men, shots and blasts lie in it then. A man
    // has some sixty nodes, a blast some twenty.
    constexpr int rarePeakNodes = 300;
    EXPECT_LE(late.nodes, early.nodes * 11 / 10 + rarePeakNodes);
    EXPECT_LT(late.heapKiB, early.heapKiB + heapSlackKiB);
    for (const auto& [minutes, footprint, pools] :
         {std::tuple(fullPressure + 2, early, earlyPools), std::tuple(60.0, late, latePools)}) {
        Tally(fmt::format("nodes after {} minutes of road", minutes), footprint.nodes);
        Tally(fmt::format("KiB of heap after {} minutes of road", minutes), footprint.heapKiB);
        Tally(fmt::format("pooled enemies after {} minutes of road", minutes), static_cast<double>(pools.enemies));
        Tally(fmt::format("pooled shots after {} minutes of road", minutes), static_cast<double>(pools.shots));
        Tally(fmt::format("pooled effects after {} minutes of road", minutes), static_cast<double>(pools.effects));
    }
}

INSTANTIATE_SOAK(RoadSoak, 1, 8);

}  // namespace
