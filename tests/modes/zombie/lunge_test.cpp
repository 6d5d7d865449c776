// The run's walk on the real scene, where the avatar stands apart from the street anchor while it lunges.

#include <algorithm>

#include "drive/zombie_bot.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/playthrough_test.h"

namespace {

class ZombieLungeTest : public PlaythroughTest {};

TEST_F(ZombieLungeTest, TheAvatarsLegsMoveAtItsOwnPaceWhileItLungesOffTheAnchor) {
    Launch();
    Play("start Zombie Easy\nwait 0.5\ntap Continue\nwait 0.5");
    const Handle<ZombieGameplayManager> run = CurrentZombieRun();
    ASSERT_TRUE(run && !run->Enemies().empty());
    const ZombieHero& hero = *run->hero;
    const Vec3 track = hero.Track().Position();
    ZombieEnemy& zombie = *run->Enemies().front();
    zombie.GetNode().SetPosition(track + run->Forward() * 2.2f);  // within reach, straight ahead

    run->Knife(+1);
    ASSERT_EQ(run->CurrentAction(), ZombieGameplayManager::Action::Slashing);
    float fastest = 0, farthest = 0;
    while (run->CurrentAction() == ZombieGameplayManager::Action::Slashing) {
        Play("wait 0.01");
        fastest = std::max(fastest, hero.Speed());
        farthest = std::max(farthest, Distance(hero.GetNode().Position(), hero.Track().Position()));
    }
    EXPECT_GT(farthest, 1) << "the avatar stepped into the strike";
    // Stepping 1.5 m out and back within a short swing peaks near 11 m/s; the whole step taken as one frame's motion
    // would read as some 90 m/s.
    EXPECT_LT(fastest, 20);
}

}  // namespace
