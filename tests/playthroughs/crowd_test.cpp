/*
 * Drives the `crowd` command through playthrough scripts in the modes that take it and those that
 * refuse it. The zombie street must be asked for at the briefing, before Continue, while the
 * tank's road takes the command during play. A refusal reaches the test as a std::runtime_error
 * from Play.
 */
#include "drive/zombie_bot.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/playthrough_test.h"

namespace {

using namespace Tulvarin::TankMode;

class CrowdTest : public PlaythroughTest {
protected:
    // A handle in the list may be empty, so it is tested before Alive is called.
    static int LivingZombies() {
        return static_cast<int>(
            std::ranges::count_if(CurrentZombieRun()->Enemies(), [](const auto& z) { return z && z->Alive(); }));
    }
};

TEST_F(CrowdTest, AZombieStreetHoldsTheCrowdAskedOrItsDifficultysLargestAndNoneOfItDoesHarm) {
    Launch();
    Play("start Zombie Expert\ncrowd 30\ntap Continue\nwait 1");
    EXPECT_EQ(LivingZombies(), 30);

    // Standing still, the survivor is reached by every kind that is in the street, and outlives them all.
    Play("wait 40");
    // Full health after 40 seconds shows that no harm was done, which is more than the run not
    // having ended.
    EXPECT_EQ(CurrentZombieRun()->Health(), CurrentZombieRun()->MaxHealth());
    EXPECT_FALSE(CurrentZombieRun()->HasEnded());
    EXPECT_THROW(Play("crowd 10"), std::runtime_error) << "a run in play has placed its street";

    Launch();
    Play("start Zombie Easy\ncrowd\ntap Continue\nwait 1");
    EXPECT_EQ(LivingZombies(), 22 + 3) << "Easy's largest street, with the extras of full upgrades";
}

TEST_F(CrowdTest, TheTanksRoadComesAtFullPressureAndTheTankStaysWholeAndLoaded) {
    Launch();
    // The command comes without a count here, as the tank refuses one below.
    Play("start Tank Expert\ntap Continue\nwait 1\ncrowd\nwait 60");
    const TankGameplayManager& run = *TankGameplayManager::Instance;
    EXPECT_FALSE(run.HasEnded()) << "a tank that is never steered is hit";
    EXPECT_EQ(run.health->Current(), run.health->Maximum());
    EXPECT_GE(std::ranges::count_if(TankEnemy::ActiveEnemies(), [](auto& e) { return e->IsAlive(); }), 3);
    EXPECT_THROW(Play("crowd 5"), std::runtime_error);
}

TEST_F(CrowdTest, AModeWithoutACrowdSaysSo) {
    Launch();
    EXPECT_THROW(Play("crowd 5"), std::runtime_error) << "no round";
    Play("start DailyMission Easy");
    EXPECT_THROW(Play("crowd 5"), std::runtime_error);
    Play("start Sniper Easy\ntap Continue\nwait 1");
    // The same bare command is accepted by the zombie mode, which has a largest street to fall
    // back on.
    EXPECT_THROW(Play("crowd"), std::runtime_error) << "the fortress needs a count";
}

}  // namespace
