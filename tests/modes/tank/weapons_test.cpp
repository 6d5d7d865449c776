/*
 * Checks the cannon with its shells and reload, the price of missiles, and the small guns with
 * their heat. The fixture starts the run in its constructor; tests then fire the cannon by direct
 * calls and the guns by a held key, and step the clock to see reload and heat move. Since both
 * move in whole frames, most timed checks leave a small margin.
 */
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

class TankWeaponsTest : public TankTest {
protected:
    TankWeaponsTest() { Play(); }

    // Only pushes the key. The guns react when frames run, so a caller has to step the clock
    // before it looks at shots or heat.
    void HoldGuns(bool held) { Service<Input>().Push(Key::LeftControl, held); }

    // Initializes the weapons again in the middle of the run, which sets the shell count anew; the
    // missile test relies on this for a full six at each price.
    void Arm(int shells, float reload = 2, float heat = 0.5f) { Weapons().Initialize(*manager, shells, reload, heat); }
};

TEST_F(TankWeaponsTest, TheTankStartsWithItsStatsAndKeepsAtLeastOneShellAndATenthOfASecondOfReload) {
    EXPECT_EQ(Weapons().Shells(), 20);
    EXPECT_EQ(Weapons().MaxShells(), 20);
    EXPECT_FLOAT_EQ(Weapons().ReloadDuration(), 2);
    EXPECT_FLOAT_EQ(Weapons().timeToOverheat, 0.5f);
    EXPECT_FLOAT_EQ(manager->health->Maximum(), 100);
    EXPECT_FLOAT_EQ(manager->motor->laneChangeSpeed, 12);

    // Each value is below its floor and is raised to it: -3 shells to 1, a reload of 0.05 s to 0.1
    // s, and no time to overheat to 0.05 s.
    Arm(-3, 0.05f, 0);
    EXPECT_EQ(Weapons().Shells(), 1);
    EXPECT_FLOAT_EQ(Weapons().ReloadDuration(), 0.1f);
    EXPECT_FLOAT_EQ(Weapons().timeToOverheat, 0.05f);
}

TEST_F(TankWeaponsTest, TheCannonFiresOnceAReloadAndCountsItsShots) {
    EXPECT_TRUE(Weapons().TryFireShell());
    EXPECT_FALSE(Weapons().TryFireShell());
    EXPECT_EQ(Weapons().Shells(), 19);
    EXPECT_EQ(Score().CannonShots(), 1);
    EXPECT_EQ(Flying(), 1);

    // After 1.9 s of the 2 s reload the shot is still refused; another 0.15 s makes 2.05 s and
    // lets it go.
    RunFor(1.9);
    EXPECT_FALSE(Weapons().TryFireShell());
    RunFor(0.15);
    EXPECT_TRUE(Weapons().TryFireShell());
    EXPECT_EQ(Weapons().ShellsFired(), 2);
    EXPECT_THAT(calls, testing::Contains("cannon"));
}

TEST_F(TankWeaponsTest, WithNoShellLeftATapAfterTheReloadEndsARunThatHasNoOffer) {
    Arm(1);
    ASSERT_TRUE(Weapons().TryFireShell());
    // This tap comes during the reload, so it is refused without ending the run. The same tap once
    // the reload is over ends it.
    EXPECT_FALSE(Weapons().TryFireShell());
    EXPECT_TRUE(manager->IsPlaying());

    RunFor(2.1);
    EXPECT_FALSE(Weapons().TryFireShell());
    EXPECT_EQ(manager->State(), TankGameState::Ended);
    EXPECT_EQ(manager->EndReason(), TankGameplayManager::outOfShellsReason);
}

TEST_F(TankWeaponsTest, AMissileIsPaidInShellsButNeverWithTheLastOne) {
    Arm(1);
    EXPECT_FALSE(Weapons().TrySpendMissileShells(1));
    EXPECT_EQ(Weapons().Spare(), 0);
    for (int cost = 1; cost <= 6; ++cost) {
        Arm(6);
        // One shell must remain: out of six, a price of 5 leaves 1, while a price of 6 is refused
        // and takes nothing.
        EXPECT_EQ(Weapons().TrySpendMissileShells(cost), cost <= 5) << cost;
        EXPECT_EQ(Weapons().Shells(), cost <= 5 ? 6 - cost : 6) << cost;
    }
    Arm(6);
    EXPECT_FALSE(Weapons().TrySpendMissileShells(0));
    manager->EndGame("test", 0);
    EXPECT_FALSE(Weapons().TrySpendMissileShells(1));
    EXPECT_EQ(Weapons().Shells(), 6);
}

TEST_F(TankWeaponsTest, HeldGunsFireAVolleyATenthOfASecondUntilTheyOverheatAndThenStayLockedUntilCold) {
    HoldGuns(true);
    RunFrames(1);
    EXPECT_EQ(Weapons().SmallBulletsFired(), 2);
    RunFor(0.11);
    EXPECT_EQ(Weapons().SmallBulletsFired(), 4);

    EXPECT_TRUE(RunUntil([&] { return Weapons().Overheated(); }, 1));
    const int fired = Weapons().SmallBulletsFired();
    // A volley of two about every 0.1 s over the 0.5 s to overheating makes five volleys, so ten
    // bullets.
    EXPECT_EQ(fired, 10);
    // The held trigger keeps the guns silent while the heat falls a quarter a second.
    const double lockedAt = clock.Seconds();
    EXPECT_TRUE(RunUntil([&] { return !Weapons().Overheated(); }, 5));
    // A full heat of 1 falling by 0.25 a second takes 4 s.
    EXPECT_NEAR(clock.Seconds() - lockedAt, 4, 0.05);
    EXPECT_EQ(Weapons().SmallBulletsFired(), fired);
    RunFrames(1);
    EXPECT_EQ(Weapons().SmallBulletsFired(), fired + 2);
}

TEST_F(TankWeaponsTest, GunsLetGoBeforeOverheatingCoolAtTwoASecond) {
    HoldGuns(true);
    RunFor(0.25);
    const float heat = Weapons().Heat();
    EXPECT_NEAR(heat, 0.5f, 0.04f);
    HoldGuns(false);
    RunFor(0.1);
    EXPECT_NEAR(Weapons().Heat(), heat - 0.2f, 0.01f);
    // About 0.3 of heat is left, which is gone in 0.15 s at 2 a second, so 0.2 s reaches exactly
    // zero and must not pass below it.
    RunFor(0.2);
    EXPECT_EQ(Weapons().Heat(), 0);
}

TEST_F(TankWeaponsTest, GunsWithNoActiveMuzzleFireNothingAndCool) {
    HoldGuns(true);
    RunFor(0.2);
    for (const auto& muzzle : Weapons().smallGunMuzzles) muzzle->SetActive(false);
    const int fired = Weapons().SmallBulletsFired();
    // The heat is near 0.4 here and cools within 0.2 s, although the trigger is still held.
    RunFor(0.5);
    EXPECT_EQ(Weapons().SmallBulletsFired(), fired);
    EXPECT_EQ(Weapons().Heat(), 0);
}

TEST_F(TankWeaponsTest, NothingReloadsOrCoolsWhileTheRunIsNotPlaying) {
    ASSERT_TRUE(Weapons().TryFireShell());
    HoldGuns(true);
    RunFor(0.2);
    const float heat = Weapons().Heat();
    manager->EndGame("test", 5);
    RunFor(1);
    // Only the 0.2 s played before the end count towards the reload; the second that follows takes
    // nothing off.
    EXPECT_NEAR(Weapons().ReloadRemaining(), 2 - 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(Weapons().Heat(), heat);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
