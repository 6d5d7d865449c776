/*
 * Lays pooled mines on the tank's road and hangs dust tracks on vehicles, then runs frames and
 * checks what the match shows. The mine tests read their results from the tank's health, from
 * whether a mine is still rented from its pool and from the explosions rented at that moment. The
 * dust tests count living puffs, which stand for metres driven because the particles outlive the
 * runs. Most checks allow one frame or one puff of error, as movement comes in steps of 1/60 s.
 */
#include "engine/particles/particle_system.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_effect.h"
#include "modes/tank/world/tank_mine.h"
#include "modes/tank/world/tank_track_dust.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The tank in the middle of three lanes, driving up the road at 8 m/s from z = 0, and mines from a pool of their
/// own, with their explosions.
class TankMineTest : public TankTest {
protected:
    TankMineTest() {
        road.Add(
            "Tank Mine", [this](Node& node) { node.Add<TankMine>([&](TankMine& m) { m.prefab = &road; }); },
            Pooling::On);
        road.Add(
            "Tank Explosion", [this](Node& node) { node.Add<TankEffect>([&](TankEffect& e) { e.prefab = &road; }); },
            Pooling::On);
    }

    // Hands the mine its manager by hand, since no spawner does it here. The reference stays
    // usable after the mine explodes or is cleared, because the mine goes back to its pool, and
    // the tests tell that by IsRented().
    TankMine& Lay(float side, float distance) {
        TankMine& mine = road.GetPrefab("Tank Mine").Create({side, 0, distance}).Get<TankMine>();
        mine.Initialize(*manager);
        return mine;
    }

    /// Where the explosions now playing are.
    std::vector<Vec3> Explosions() const {
        std::vector<Vec3> at;
        for (const auto& effect : world.FindAll<TankEffect>()) {
            // An explosion that has ended waits in the pool and may still be found in the world,
            // so only rented ones count.
            if (effect->IsRented()) at.push_back(effect->GetNode().Position());
        }
        return at;
    }

    float Health() const { return manager->health->Current(); }

    PrefabsSO road;
};

TEST_F(TankMineTest, AMineUnderTheTanksPathExplodesOnceUnderItAndCostsItsDamageWhileOneBesideItIsClearedBehind) {
    Play();
    TankMine& near = Lay(1.4f, 10);
    // With the tank at x = 0, this mine is just 0.1 m further out than the two that hit, which
    // puts the reach across between 1.4 and 1.5 m.
    TankMine& beside = Lay(-1.5f, 20);
    TankMine& far = Lay(-1.4f, 40);
    // Without a hit beforehand, a ring of 0 after the explosion would prove nothing.
    Score().CannonHit();

    ASSERT_TRUE(RunUntil([&] { return Health() < 100; }));
    EXPECT_FLOAT_EQ(Health(), 100 - 35);
    EXPECT_EQ(Score().Ring(), 0);
    EXPECT_FALSE(near.IsRented());
    EXPECT_THAT(Explosions(), ElementsAre(IsNear(Vec3{1.4f, 1, 10}, 1e-4f)));
    // The tank's centre is 2.6 m short of the mine as it goes off.
    EXPECT_NEAR(TankNode().Position().z, 10 - 2.6f, 8 / 60.0f);

    ASSERT_TRUE(RunUntil([&] { return TankNode().Position().z > 31; }));
    EXPECT_TRUE(beside.IsRented());
    ASSERT_TRUE(RunUntil([&] { return !beside.IsRented(); }));
    // A missed mine is cleared 12 m behind the tank, at z = 32, give or take the 0.13 m of one
    // frame.
    EXPECT_NEAR(TankNode().Position().z, 20 + 12, 8 / 60.0f);
    EXPECT_FLOAT_EQ(Health(), 100 - 35);
    EXPECT_THAT(Explosions(), IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !far.IsRented(); }));
    EXPECT_FLOAT_EQ(Health(), 100 - 2 * 35);
    EXPECT_THAT(Explosions(), ElementsAre(IsNear(Vec3{-1.4f, 1, 40}, 1e-4f)));
}

TEST_F(TankMineTest, NoSpeedCarriesTheTankOverAMineBetweenTwoFrames) {
    manager->motor->forwardSpeed = 900;  // 15 m a frame: it stands 5 m before the mine and then 10 m past it
    Play();
    TankMine& mine = Lay(0, 20);
    // Neither stop, at z = 15 or z = 30, is within 2.6 m of the mine, so looking only at where the
    // tank stands each frame would miss it.
    RunFrames(2);
    EXPECT_FALSE(mine.IsRented());
    EXPECT_FLOAT_EQ(Health(), 100 - 35);
}

TEST_F(TankMineTest, AMineDoesNothingBeforeTheRunOrAfterItsEnd) {
    // Lies right under the waiting tank, so nothing but the state of the match holds it back.
    TankMine& early = Lay(0, 0);
    RunFor(1);
    EXPECT_TRUE(early.IsRented());

    Play();
    RunFrames(1);
    EXPECT_FALSE(early.IsRented());
    EXPECT_FLOAT_EQ(Health(), 100 - 35);

    manager->EndGame("test", 0);
    TankMine& late = Lay(0, TankNode().Position().z);
    RunFor(1);
    EXPECT_TRUE(late.IsRented());
    // This also needs the early mine's explosion to have ended within the second.
    EXPECT_THAT(Explosions(), IsEmpty());
}

/// The tank and the enemies, each with a track that raises two puffs a metre, which live long enough to be counted.
class TankDustTest : public TankTest {
protected:
    // The lifetime of 10 s and the room for 1000 particles exceed what these tests use, so no puff
    // is lost and the count is the total raised so far.
    static ParticleSystem& AddTrack(Node& vehicle) {
        ParticleSystem& track = vehicle.AddChild("Track").Add<ParticleSystem>([](ParticleSystem& p) {
            p.emission.ratePerMetre = 2;
            p.emission.loop = true;
            p.lifetime = 10;
            p.maxParticles = 1000;
        });
        vehicle.Add<TankTrackDust>([&](TankTrackDust& d) { d.tracks = {track}; });
        return track;
    }

    static int Puffs(const ParticleSystem& track) { return static_cast<int>(track.Particles().size()); }
};

TEST_F(TankDustTest, TheTanksDustRisesByTheDistanceItDrivesAndOnlyWhileItDrives) {
    ParticleSystem& track = AddTrack(TankNode());
    RunFor(1);
    EXPECT_EQ(Puffs(track), 0);

    manager->StartGame();
    RunFor(1);
    EXPECT_NEAR(Puffs(track), 8 * 2, 1);
    RunFor(1);
    EXPECT_NEAR(Puffs(track), 2 * 8 * 2, 1);

    manager->health->Damage(1000, true, true);
    // Read before another frame runs, so even one puff raised after the death would show.
    const int atDeath = Puffs(track);
    RunFor(1);
    EXPECT_EQ(Puffs(track), atDeath);
}

TEST_F(TankDustTest, AnEnemysDustStopsWhenItStandsOrDies) {
    Play();
    EnemyDouble& enemy = AddEnemy({8, 0, 40});
    ParticleSystem& track = AddTrack(enemy.GetNode());
    // Moves the enemy by hand, a sixtieth of the speed before each frame: 4 m/s for 1 s is 60
    // steps of 0.067 m, or 4 m and 8 puffs.
    const auto drive = [&](float speed, double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            enemy.GetNode().SetPosition(enemy.GetNode().Position() - Vec3{0, 0, speed / 60});
            RunFrames(1);
        }
    };
    drive(4, 1);
    EXPECT_NEAR(Puffs(track), 4 * 2, 1);
    const int driving = Puffs(track);
    drive(0.15f, 1);  // crawling is standing
    EXPECT_EQ(Puffs(track), driving);
    drive(4, 0.5);
    EXPECT_GT(Puffs(track), driving);
    // The enemy is still moved at 4 m/s afterwards, so it is the lost health and not standing
    // still that ends the dust.
    enemy.health = 0;
    const int dead = Puffs(track);
    drive(4, 1);
    EXPECT_EQ(Puffs(track), dead);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
