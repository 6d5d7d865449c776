/*
 * Drives the player's tank through real frames and checks where it aims, then where its shots go
 * and what they do on impact. The aiming fixture starts a run and offers key presses and shortcuts
 * to the turret and muzzle; the shot fixture builds on it with projectiles launched from chosen
 * points. Aim is a target yaw that the turret follows with a lag, so tests either let time pass
 * before reading the turret or check the lag itself. Shots report through the score's streak ring,
 * the hit lists of enemy doubles and the shared call log.
 */
#include "engine/platform/gyroscope.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

class TankAimTest : public TankTest {
protected:
    TankAimTest() { Play(); }

    TankAimController& Aim() const { return *manager->aim; }
    const Node& Turret() const { return *Aim().bigGunRotator; }
    Vec3 Muzzle() const { return Weapons().bigGunMuzzle->Position(); }

    // The extra frame after the release lets the game take it in before the caller's next check or
    // key press.
    void Hold(::Key key, double seconds) {
        Service<Input>().Push(key, true);
        RunFor(seconds);
        Service<Input>().Push(key, false);
        RunFrames(1);
    }
};

TEST_F(TankAimTest, TheKeysTurnTheTurretNoFurtherThanSixtyFiveDegreesAndRRecentresIt) {
    Hold(Key::D, 1);
    EXPECT_NEAR(Aim().Yaw(), 50, 1.5f);
    // The keys turn at 50 degrees a second, so 2.5 s would reach 125 without the limit.
    Hold(Key::D, 1.5);
    EXPECT_FLOAT_EQ(Aim().Yaw(), 65);
    // The turret lags with a time constant of a tenth of a second. After ten of those, about 0.003
    // degrees of the 65 remain, well inside the tolerance.
    RunFor(1);
    EXPECT_NEAR(Turret().Yaw(), 65, 0.1f);
    EXPECT_THAT(Aim().AimDirection(), IsNear(Euler(0, 65, 0) * axis::forward, 1e-3f));

    Hold(Key::R, 0);
    EXPECT_EQ(Aim().Yaw(), 0);
    // Recentring must skip the smoothing: one smoothed frame of 1/60 s would still leave the
    // turret near 55 degrees.
    EXPECT_NEAR(Turret().Yaw(), 0, 1e-3f);
    Hold(Key::A, 0.5);
    EXPECT_NEAR(Aim().Yaw(), -25, 1.5f);
}

TEST_F(TankAimTest, TurningThePhoneRightAimsRightAndAPauseKeepsTheAngle) {
    Gyroscope& gyro = Service<Gyroscope>();
    // Rates are in radians per second, and a negative z turns right: half a second at 1 gives 0.5
    // rad, about 28.6 degrees.
    gyro.Report({0, 0, -1});
    Aim().Initialize(*manager);
    RunFor(0.5);
    EXPECT_NEAR(Aim().Yaw(), 0.5f * radToDeg, 0.5f);
    // 4 rad/s for a second would be about 229 degrees, so the 65 degree limit also binds the
    // gyroscope.
    gyro.Report({0, 0, -4});
    RunFor(1);
    EXPECT_FLOAT_EQ(Aim().Yaw(), 65);

    manager->EndGame("test", 5);
    // Were the gyroscope still read after the run ends, this would swing the aim about 172 degrees
    // back.
    gyro.Report({0, 0, 3});
    RunFor(1);
    EXPECT_FLOAT_EQ(Aim().Yaw(), 65);
}

TEST_F(TankAimTest, ATenthOfASecondClosesSixtyThreePerCentOfTheGap) {
    Aim().SetAimYaw(40);
    // One single step of 0.1 s, not six frames, shows that the smoothing is exponential in time:
    // 40 × (1 − 1/e) is about 25.3. A linear blend by ten times the step would already have
    // arrived at 40.
    clock.Advance(0.1);
    world.Step();
    EXPECT_NEAR(Aim().SmoothedYaw(), 40 * (1 - std::exp(-1.0f)), 0.01f);
}

TEST_F(TankAimTest, TheCameraRidesBehindAndAboveAndLooksAheadAlongTheAim) {
    Node& mount = world.CreateNode("Camera Mount");
    Aim().cameraHolder = mount;
    RunFrames(1);
    const Vec3 tank = TankNode().Position();
    EXPECT_THAT(mount.Position(), IsNear(tank + Vec3{0, 26, -18}, 1e-3f));
    // The camera looks at a point 9 m ahead of the tank and 1.3 m up. From 26 m up and 18 m
    // behind, that is 24.7 m down over 27 m forward.
    EXPECT_THAT(mount.Forward(), IsNear(Normalized(Vec3{0, 1.3f - 26, 9 + 18}), 1e-3f));
}

TEST_F(TankAimTest, TheAimFindsTheFirstLivingEnemyNearItsLineOrWhateverStopsItOrFarAhead) {
    EXPECT_THAT(Aim().AimPoint(Muzzle()), IsNear(Muzzle() + axis::forward * 180.0f, 1e-3f));

    // 0.3 m to the side of the line, within the sweep's 0.35 m.
    const EnemyDouble& aside = AddEnemy({0.8f, 0, 40});
    EXPECT_THAT(Aim().AimPoint(Muzzle()), IsNear(aside.AimPoint(), 1e-3f));

    // A dead enemy is no target but still blocks the line. The result is its near face, half a
    // metre before its centre, instead of its aim point.
    EnemyDouble& body = AddEnemy({0, 0, 20}, /*health=*/0);
    const Vec3 stop = Aim().AimPoint(Muzzle());
    EXPECT_NEAR(stop.z, 19.5f, 0.01f);
    // Cleared away so that the wall becomes the first thing on the line. The living enemy at 40 m
    // stands behind the wall and must not be chosen.
    body.GetNode().SetActive(false);

    Node& wall = world.CreateNode("Wall", {0, 0, 30});
    AddBoxCollider(wall, {4, 4, 1});
    EXPECT_NEAR(Aim().AimPoint(Muzzle()).z, 29.5f, 0.01f);
}

TEST_F(TankAimTest, AShellLeavesTowardTheAimPointButNeverFarOffTheTurretsFacing) {
    const EnemyDouble& enemy = AddEnemy({0.8f, 0, 40});
    ASSERT_TRUE(Weapons().TryFireShell());
    // No frame has run since the shot, so the projectile still has its launch direction.
    const auto shots = world.FindAll<TankProjectile>();
    ASSERT_THAT(shots, testing::SizeIs(1));
    EXPECT_THAT(shots[0]->GetNode().Forward(), IsNear(Normalized(enemy.AimPoint() - Muzzle()), 1e-3f));
}

class TankShotsTest : public TankAimTest {
protected:
    // Bypasses the guns, so a test picks the start, speed and damage itself. Initialize must
    // follow Create, since it supplies what the pooled projectile needs to fly.
    TankProjectile& Fire(const char* key, Vec3 from, Vec3 direction, float speed, TankProjectileKind kind, float damage,
                         const Node& shooter) {
        Node& shot = prefabs.GetPrefab(key).Create(from);
        auto& projectile = shot.Get<TankProjectile>();
        projectile.Initialize(*manager, kind, direction, speed, damage, shooter);
        return projectile;
    }

    TankProjectile& Shell(Vec3 from) {
        return Fire("Tank Shell", from, axis::forward, 65, TankProjectileKind::Shell, 150, TankNode());
    }

    // The near face lies half a metre before z: a wall at 20 stops a shell at 19.5.
    Node& Wall(float z) {
        Node& wall = world.CreateNode("Wall", {0, 0, z});
        AddBoxCollider(wall, {8, 4, 1});
        return wall;
    }
};

TEST_F(TankShotsTest, AShellThatBlastsNoEnemyOrFliesFiveSecondsBreaksTheStreak) {
    Score().CannonHit();
    Wall(20);
    ASSERT_TRUE(Weapons().TryFireShell());
    RunFor(0.5);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Score().Ring(), 0);
    EXPECT_TRUE(world.SceneRoot().FindChild("Tank Explosion"));

    Score().CannonHit();
    // Fifty metres to the side there is nothing to hit, so only the time limit can end this
    // flight. The streak must survive until then.
    Shell({50, 1, 0});
    RunFor(4.9);
    EXPECT_EQ(Flying(), 1);
    EXPECT_EQ(Score().Ring(), 1);
    RunFor(0.2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Score().Ring(), 0);
}

TEST_F(TankShotsTest, TheBlastHurtsFullyAtItsHeartAndAThirdAtItsEdgeAndCountsAHitIfItCaughtAnyone) {
    // Distance counts from the blast to an enemy's nearest surface, not its centre. The first two
    // boxes touch or contain the blast's centre and take the full 150. The third has its side 3.25
    // m away and takes 35 percent, 52.5; the fourth is 3.5 m away and out of reach.
    EnemyDouble& struck = AddEnemy({0, 0, 30}, 1000);
    EnemyDouble& beside = AddEnemy({0, 0, 29.3f}, 1000);
    EnemyDouble& atEdge = AddEnemy({3.75f, 0, 29.5f}, 1000);
    EnemyDouble& beyond = AddEnemy({4, 0, 29.5f}, 1000);
    const Vec3 center{0, 0.5f, 29.5f};

    Shell({0, 1, 0}).Detonate(center, struck);
    // One entry means that the struck enemy doesn't take a direct hit and the blast on top.
    EXPECT_THAT(struck.hits, testing::ElementsAre(150));
    EXPECT_THAT(beside.hits, testing::ElementsAre(150));
    ASSERT_THAT(atEdge.hits, testing::SizeIs(1));
    EXPECT_NEAR(atEdge.hits[0], 52.5f, 0.01f);
    EXPECT_THAT(beyond.hits, testing::IsEmpty());
    // Three enemies were hurt, but one shell adds one to the streak.
    EXPECT_EQ(Score().Ring(), 1);
    EXPECT_THAT(calls, testing::Contains("explosion"));
}

TEST_F(TankShotsTest, AGrazedEnemyThatSurvivesStillCountsAsAHit) {
    // Its side is 2 m from the line of fire, so the shell passes it and bursts on the wall at
    // 25.5. Only the blast reaches it.
    const EnemyDouble& enemy = AddEnemy({2.5f, 0, 25}, 1000);
    Wall(25.5f + 0.5f);
    ASSERT_TRUE(Weapons().TryFireShell());
    RunFor(1);
    ASSERT_THAT(enemy.hits, testing::SizeIs(1));
    EXPECT_LT(enemy.hits[0], 150);
    EXPECT_EQ(Score().Ring(), 1);
}

TEST_F(TankShotsTest, AnEnemyShellFliesThroughEnemiesAndHurtsTheTank) {
    Score().CannonHit();
    Node& shooter = world.CreateNode("Enemy Tank", {0, 0, 60});
    const EnemyDouble& front = AddEnemy({0, 0, 30});
    const EnemyDouble& back = AddEnemy({0, 0, 40});
    Fire("Tank Enemy Shell", {0, 0.7f, 55}, -axis::forward, 24, TankProjectileKind::EnemyShell, 15, shooter);

    EXPECT_TRUE(RunUntil([&] { return Flying() == 0; }, 4));
    EXPECT_TRUE(front.hits.empty() && back.hits.empty());
    // One shell of 15 brings the tank from 100 to 85.
    EXPECT_LT(manager->health->Current(), 86);
    EXPECT_EQ(Score().Ring(), 0);
    EXPECT_THAT(calls, testing::Contains("hit"));
}

TEST_F(TankShotsTest, BulletsPassTheirOwnTankAndHitOneEnemyEach) {
    // The muzzle is moved behind the tank, so the bullet must cross the tank's own collider.
    // Switching the other muzzle off leaves a single line of fire.
    Weapons().smallGunMuzzles[0]->SetLocalPosition({-0.6f, muzzleHeight, -3});
    Weapons().smallGunMuzzles[1]->SetActive(false);
    EnemyDouble& ahead = AddEnemy({-0.6f, 0, 25}, 1000);
    EnemyDouble& behind = AddEnemy({-0.6f, 0, 27}, 1000);
    Service<Input>().Push(Key::LeftControl, true);
    RunFrames(1);
    Service<Input>().Push(Key::LeftControl, false);
    RunFor(1);
    // Exactly one hit of 100: the bullet is spent on the first enemy and doesn't go on to the one
    // 2 m behind.
    EXPECT_THAT(ahead.hits, testing::ElementsAre(100));
    EXPECT_THAT(ahead.kinds, testing::ElementsAre(TankProjectileKind::SmallBullet));
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_FLOAT_EQ(manager->health->Current(), 100);
}

TEST_F(TankShotsTest, ShotsHangStillWhileTheRunIsNotPlaying) {
    TankProjectile& shell = Shell({50, 1, 0});
    // Ended before a frame runs. A shell still in motion would be 65 m further on after the
    // second.
    manager->EndGame("test", 5);
    RunFor(1);
    EXPECT_TRUE(shell.IsRented());
    EXPECT_THAT(shell.GetNode().Position(), IsNear(Vec3{50, 1, 0}, 1e-4f));
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
