#include "content/data/game_data.h"
#include "drive/zombie_bot.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "soak/soak_test.h"

namespace {

using Phase = ZombieGameplayManager::Phase;

/// A zombie run walked through crossroads after crossroads by the run's own calls: each street's zombies are put down
/// as by shots to the head, and a sign of each crossroads is chosen as by a shot at it. The bot dies long before
/// twenty turns, even with every upgrade bought.
class CitySoak : public SoakTest {
protected:
    static ZombieGameplayManager& Run() { return *CurrentZombieRun(); }

    struct City {
        int pieces = 0;
        int roots = 0;  // the city's children
        std::size_t obstacles = 0;
        std::size_t distinctObstacles = 0;
        int cars = 0;  // standing in the city
        Footprint footprint;
    };

    /// At the crossroads after `turns` turns, whose street is clear and whose signs wait, once the street's dead
    /// have been taken away.
    City MeasureAfter(int turns) {
        constexpr double bodiesGone = 9;  // seconds: a body lies 7, a weapon dropped by it 8
        WalkToCrossroads(turns + 1);
        driver->Wait(bodiesGone);
        const ZombieStreet& city = *Run().city;
        City seen{.pieces = city.PieceCount(),
                  .roots = static_cast<int>(city.GetNode().Children().size()),
                  .obstacles = city.Obstacles().size()};
        std::set<const ZombieStreetObstacle*> distinct;
        for (const auto& obstacle : city.Obstacles()) distinct.insert(obstacle.Get());
        seen.distinctObstacles = distinct.size();
        city.GetNode().Visit(
            [&](const Node& node) { seen.cars += node.name == ZombieStreet::carName && node.IsActive(); });
        seen.footprint = Measure();
        return seen;
    }

private:
    /// One zombie down a step, the nearest first, at about the pace of a quick player's shots: the pools of hits and
    /// bodies fill as in play, and not as for a street put down in one frame.
    void WalkToCrossroads(int streets) {
        constexpr double step = 0.25;  // seconds
        while (Run().State() != Phase::Crossroads || Run().Blocks() < streets) {
            if (Run().HasEnded()) {
                throw std::runtime_error(fmt::format("The run ended after {} streets.", Run().Blocks()));
            }
            if (Run().State() == Phase::Crossroads && !Run().Signs().empty()) {
                Run().Choose(*random.Pick(Run().Signs()));
            }
            if (const Handle<ZombieEnemy> zombie = NearestZombie()) {
                Run().Kill(*zombie, /*bullet=*/true, /*explosive=*/false, std::nullopt, std::nullopt,
                           /*missile=*/false);
            }
            driver->Wait(step);
        }
    }

    /// Those that throw or shoot first, since they hurt from afar, and then the nearest.
    static Handle<ZombieEnemy> NearestZombie() {
        const Vec3 avatar = Run().Track().Position();
        const auto threat = [&](const ZombieEnemy& zombie) {
            return std::pair(!zombie.IsRanged(), Distance(zombie.GetNode().Position(), avatar));
        };
        Handle<ZombieEnemy> nearest;
        for (const Handle<ZombieEnemy>& zombie : Run().Enemies()) {
            if (zombie && zombie->Alive() && (!nearest || threat(*zombie) < threat(*nearest))) nearest = zombie;
        }
        return nearest;
    }
};

TEST_P(CitySoak, TwentyTurnsLeaveTheCityAsManyPiecesAndObstaclesAsOneAndTheMemoryFlat) {
    constexpr int turns = 20;
    constexpr double heapSlackKiB = 1024;
    Launch();
    // The run must last: the avatar has every level of health that a player can buy.
    Data().zombie.health.level.SetValue(Data().zombie.health.GetMaxLevel());
    Play(fmt::format("start Zombie {}\ntap Continue", NameOf(allDifficulties[GetParam() % allDifficulties.size()])));

    // The heap grows over the first streets, as the pools of bodies and hits fill to the crowds of a ramped street,
    // and is flat from then on: it is weighed from the middle.
    const City early = MeasureAfter(1);
    const City middle = MeasureAfter(turns / 2);
    const City late = MeasureAfter(turns);
    // Each block has cars of its own, so their number changes as the city does; but every one that stands is
    // registered, once, and no other.
    for (const City& city : {early, middle, late}) {
        EXPECT_EQ(static_cast<int>(city.obstacles), city.cars);
        EXPECT_EQ(city.distinctObstacles, city.obstacles);
        EXPECT_EQ(city.pieces, early.pieces);
        EXPECT_EQ(city.roots, early.roots);
    }
    // The street's own dead and the preview's biters are all that stand about a crossroads; a few of the hits' and
    // bodies' pooled effects may still be in their pools.
    EXPECT_LE(late.footprint.nodes, early.footprint.nodes * 11 / 10);
    EXPECT_LT(late.footprint.heapKiB, middle.footprint.heapKiB + heapSlackKiB);
    for (const auto& [after, city] : {std::pair(1, early), std::pair(turns / 2, middle), std::pair(turns, late)}) {
        Tally(fmt::format("city pieces after {} turns", after), city.pieces);
        Tally(fmt::format("parked cars after {} turns", after), static_cast<double>(city.obstacles));
        Tally(fmt::format("nodes after {} turns", after), city.footprint.nodes);
        Tally(fmt::format("KiB of heap after {} turns", after), city.footprint.heapKiB);
    }
}

INSTANTIATE_SOAK(CitySoak, 1, 8);

}  // namespace
