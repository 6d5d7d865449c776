/*
 * Checks the rules of a run apart from its street: tuning read from upgrades, the speed of the
 * walk and what halts it, knife timing, the draw of crossroads rewards, and scoring. Most of these
 * are free functions called with plain values, so their tests need no scene. The scoring tests do
 * create a gameplay manager, but keep it disabled and call Kill() on it directly. Upgrade levels
 * are supplied through Track, which the settings refer to by pointer.
 */
#include <map>
#include <set>

#include "engine/platform/haptics.h"
#include "engine/scene/world.h"
#include "foundation/save/game_level_settings_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_run_rules.h"
#include "support/world_test.h"

namespace {

using Difficulty = ZombieStageSettings::Difficulty;

/// A track whose current level is `level` of `values.size() - 1`.
struct Track {
    IntSO level{"Level"};
    UpgradeElementSO element;

    Track(std::vector<float> values, int at) {
        level.SetValue(at);
        // Points into this same object, so a Track must stay where it was built and outlive its
        // use by the settings.
        element.levelEntity = &level;
        for (const float value : values) element.levels.push_back({value, 0});
    }
};

// Tuning and set-up

class ZombieRunWorldTest : public WorldTest {};

TEST_F(ZombieRunWorldTest, UpgradeProgressSharesTheLevelsBoughtOverTheTracksThatAreSet) {
    ZombieStageSettings settings;
    EXPECT_EQ(settings.UpgradeProgress(), 0);

    Track magazines({1, 2, 3, 4, 5}, 2);
    Track knife({1, 2, 3, 4, 5}, 1);
    settings.magazines = &magazines.element;
    settings.knifeRecovery = &knife.element;
    // Levels bought are 2 + 1 = 3, and each track of five entries has four to buy, so the share is
    // 3 / 8. Tracks left null count on neither side of the division.
    EXPECT_FLOAT_EQ(settings.UpgradeProgress(), 3.0f / 8);

    // A track with one entry has nothing to buy. The total is then zero, and the share must come
    // out as 0 and not as 0 / 0.
    Track single({7}, 0);
    ZombieStageSettings levelless;
    levelless.health = &single.element;
    EXPECT_EQ(levelless.UpgradeProgress(), 0);
}

TEST_F(ZombieRunWorldTest, AHapticPulsePlaysOnlyWithTheVibrationFlagOn) {
    Service<Haptics>().played.Start();
    ZombieStageSettings settings;
    // With no flag assigned at all, the pulse is dropped just as it is when the flag is false.
    settings.Pulse(HapticImpact::Heavy);
    BoolSO vibration{"Vibration", false};
    settings.vibrationEnabled = &vibration;
    settings.Pulse(HapticImpact::Heavy);
    EXPECT_THAT(Service<Haptics>().played.Take(), testing::IsEmpty());

    vibration.SetValue(true);
    settings.Pulse(HapticImpact::Heavy);
    EXPECT_THAT(Service<Haptics>().played.Take(), testing::SizeIs(1));
}

TEST(ZombieRunSetUp, TheRowIsTheMenusChoiceForThisModeOnlyAndStaysWithinTheRows) {
    struct Case {
        std::optional<GameLevelSettingsSO> level;
        int rows;
        int row;
    };
    // Hard is row 2 when there are four rows. Expert lies past the end of two rows and falls back
    // to the last, row 1, and a table with no rows gives 0, not -1.
    const std::vector<Case> cases{
        {std::nullopt, 4, 0},
        {GameLevelSettingsSO{GameType::Sniper, GameDifficultyType::Hard}, 4, 0},
        {GameLevelSettingsSO{GameType::Zombie, GameDifficultyType::Hard}, 4, 2},
        {GameLevelSettingsSO{GameType::Zombie, GameDifficultyType::Expert}, 2, 1},
        {GameLevelSettingsSO{GameType::Zombie, GameDifficultyType::Normal}, 0, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ZombieDifficultyRow(each.level ? &*each.level : nullptr, each.rows), each.row) << each.rows;
    }
}

TEST_F(ZombieRunWorldTest, TheStartingHealthIsTheUpgradesValueButAtLeastOne) {
    ZombieStageSettings settings;
    // No health track is set yet, and the floor of 1 stands in for it.
    EXPECT_EQ(ZombieStartingHealth(settings), 1);
    Track weak({0.4f, 80}, 0);
    settings.health = &weak.element;
    EXPECT_EQ(ZombieStartingHealth(settings), 1);
    weak.level.SetValue(1);
    EXPECT_EQ(ZombieStartingHealth(settings), 80);
}

// The walk

TEST(ZombieWalk, TheDefaultPaceGrowsPerStreetUntilItsCap) {
    const Difficulty row;
    EXPECT_FLOAT_EQ(ZombiePaceMultiplier(row, 0), 1);
    EXPECT_FLOAT_EQ(ZombiePaceMultiplier(row, 10), 1.25f);
    // Growth is 0.025 per street: 10 streets give 1 + 0.25, and 28 give 1 + 0.7, which is exactly
    // the cap.
    EXPECT_FLOAT_EQ(ZombiePaceMultiplier(row, 28), 1.7f);
    EXPECT_FLOAT_EQ(ZombiePaceMultiplier(row, 40), 1.7f);
}

TEST(ZombieWalk, AMeleeZombieBlocksWithinItsDistanceAndReleasesTheWalkOnlyPastTheMargin) {
    const ZombieStageSettings settings;  // stop distance 3, resume margin 0.35
    const float cone = ZombieBlockingCone(90);
    const auto at = [](float along) {
        return ZombieInTheWay{
            .along = along, .lateral = 0.5f, .planar = std::hypot(along, 0.5f), .blockingDistance = 3};
    };
    struct Case {
        float along;
        bool wasBlocked;
        bool blocks;
    };
    // 2.9 ahead and 0.5 aside lies within 3; 3.1 lies past 3 but within the margin; 3.5 lies past both.
    for (const Case& each :
         {Case{2.9f, false, true}, Case{3.1f, false, false}, Case{3.1f, true, true}, Case{3.5f, true, false}}) {
        // The last two arguments are whether the walk was blocked before and whether the gun has
        // rounds. The same 3.1 ahead gives both answers, depending on the first of them, which
        // keeps the walk from flickering between stop and go at the edge.
        const std::optional<ZombieWalkLimit> limit =
            ZombieLimitOfWalk(at(each.along), settings, cone, 0.8f, each.wasBlocked, true);
        ASSERT_TRUE(limit);
        EXPECT_EQ(limit->blocks, each.blocks) << each.along << " " << each.wasBlocked;
    }
    // Ahead of a zombie that does not block yet, the walk stops short where it would: sqrt(3² - 0.5²) before it.
    const std::optional<ZombieWalkLimit> far = ZombieLimitOfWalk(at(10), settings, cone, 0.8f, false, true);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->travel, 10 - std::sqrt(9 - 0.25f), 1e-4f);
}

TEST(ZombieWalk, AMeleeZombieFarAsideHaltsTheWalkAtTheEdgeOfTheCone) {
    const ZombieStageSettings settings;
    const float cone = ZombieBlockingCone(90);  // 75 degrees either side
    // The angle is capped at 75 degrees and returned as a cotangent, about 0.268. Multiplied by
    // the distance aside, it gives how far ahead a zombie is when it reaches the edge of the cone.
    EXPECT_NEAR(cone, 1 / std::tan(75 * degToRad), 1e-5f);
    EXPECT_NEAR(ZombieBlockingCone(10), 1 / std::tan(10 * degToRad), 1e-5f);
    // At 6 aside this zombie can never come within its distance of 3, so the cone alone sets the
    // halt. The side is negative to show that its sign does not matter.
    const ZombieInTheWay aside{.along = 5, .lateral = -6, .planar = std::hypot(5.0f, 6.0f), .blockingDistance = 3};
    const std::optional<ZombieWalkLimit> limit = ZombieLimitOfWalk(aside, settings, cone, 0.8f, false, true);
    ASSERT_TRUE(limit);
    EXPECT_FALSE(limit->blocks);
    // 6 × 0.268 is about 1.61, so the walk may go on for about 3.39.
    EXPECT_NEAR(limit->travel, 5 - 6 * cone, 1e-4f);
}

TEST(ZombieWalk, ARangedZombieHaltsTheWalkAtItsRangeOrWithinKnifeReachWhenTheGunIsEmpty) {
    const ZombieStageSettings settings;  // knife reach 3.5, stop distance 3
    struct Case {
        float along, lateral;
        bool hasRounds;
        std::optional<float> halt;  // none: the zombie is ignored
    };
    // With rounds the halt is set by this range; with an empty gun by a knife reach of 3.43, a
    // little under the 3.5 of the settings. At 2 aside that leaves sqrt(3.43² - 2²), about 2.79
    // ahead.
    const float range = 12;
    const std::vector<Case> cases{
        {11, 0, true, 12},
        {20, 13, true, std::nullopt},                    // aside beyond its range
        {2.5f, 0, false, 3},                             // knife reach capped by the stop distance
        {2.5f, 2, false, std::sqrt(3.43f * 3.43f - 4)},  // within reach aside
        {2, 3.5f, false, std::nullopt},                  // beyond the knife's reach aside
    };
    for (const Case& each : cases) {
        const ZombieInTheWay zombie{.ranged = true, .along = each.along, .lateral = each.lateral, .range = range};
        const std::optional<ZombieWalkLimit> limit =
            ZombieLimitOfWalk(zombie, settings, 1, 0.8f, false, each.hasRounds);
        ASSERT_EQ(limit.has_value(), each.halt.has_value()) << each.along << " " << each.lateral;
        if (!limit) continue;
        // Travel is negative when the halt already lies behind the walker: 11 ahead with a halt at
        // 12 gives -1.
        EXPECT_NEAR(limit->travel, each.along - *each.halt, 1e-4f);
        EXPECT_EQ(limit->blocks, each.along <= *each.halt + 0.001f);
    }
}

TEST(ZombieWalk, HoldingTheAimBrakesToAHaltInTheStopTimeAndLettingGoRegainsFullSpeedInTheResumeTime) {
    const ZombieStageSettings settings;  // 0.48 s to stop, 0.2 s to resume, acceleration 5
    const float dt = 1.0f / 60;
    const float full = 2.8f;
    float speed = full;
    int frames = 0;
    // The frame limit ends the loop should the speed never reach zero; the time check below then
    // fails.
    while (speed > 0 && frames < 100) {
        speed =
            ZombieNextWalkSpeed({.current = speed, .full = full, .holdingAim = true, .canMove = true}, settings, dt);
        ++frames;
    }
    // Frames are whole, so a time may overshoot by up to one of them: 0.48 s is 28.8 frames.
    EXPECT_NEAR(frames * dt, 0.48f, dt + 1e-4f);

    frames = 0;
    while (speed < full && frames < 100) {
        // The time since release must grow with the frames, because the quick resume depends on
        // it. At the plain acceleration of 5, reaching 2.8 would take 0.56 s, not 0.2 s.
        speed = ZombieNextWalkSpeed({.current = speed, .full = full, .canMove = true, .sinceAimReleased = frames * dt},
                                    settings, dt);
        ++frames;
    }
    EXPECT_NEAR(frames * dt, 0.2f, dt + 1e-4f);

    // Long after a release, only the plain acceleration applies; a blocked walk slows at the same rate.
    EXPECT_FLOAT_EQ(
        ZombieNextWalkSpeed({.current = 0, .full = full, .canMove = true, .sinceAimReleased = 5}, settings, 0.1f),
        0.5f);
    EXPECT_FLOAT_EQ(ZombieNextWalkSpeed({.current = 2, .full = full, .canMove = false}, settings, 0.1f), 1.5f);
}

// The knife

TEST(ZombieKnife, AnUpgradedSwingIsShorterAndAShortStrokeStaysInTheHeadUntilTheSwingEnds) {
    // Two levels of four give half of the 0.14 cut: 0.5 × (1 - 0.07) = 0.465. A maximum of zero,
    // on the next line, means no cut and must not divide by zero.
    EXPECT_NEAR(ZombieKnifeSwingSeconds(0.5f, 2, 4, 0.14f), 0.465f, 1e-6f);
    EXPECT_NEAR(ZombieKnifeSwingSeconds(0.5f, 0, 0, 0.14f), 0.5f, 1e-6f);
    EXPECT_NEAR(ZombieKnifeSwingSeconds(0.5f, 4, 4, 0.14f), 0.43f, 1e-6f);

    // A 0.465 s swing starting at 0 meets its target at 0.42 of it; touched then, the blade comes out 0.08 s later.
    const float contact = 0.465f * 0.42f;
    // The arguments are the touch, the planned contact, the end of the swing and its length. The
    // blade leaves at the later of touch + 0.08 and contact + 0.16 of the length, but no later
    // than the end. Here 0.16 × 0.465 is 0.074, so the 0.08 decides.
    EXPECT_NEAR(ZombieKnifeReleaseTime(contact, contact, 0.465f, 0.465f), contact + 0.08f, 1e-6f);
    // A 0.1 s swing: contact at 0.042, and the blade leaves when the swing ends.
    EXPECT_NEAR(ZombieKnifeReleaseTime(0.042f, 0.042f, 0.1f, 0.1f), 0.1f, 1e-6f);
    // A late touch of a long swing is held at least 0.08 s; an early one until 0.16 of the swing past contact.
    EXPECT_NEAR(ZombieKnifeReleaseTime(1.1f, 1, 3, 2), 1.32f, 1e-5f);
    EXPECT_NEAR(ZombieKnifeReleaseTime(1.0f, 1, 3, 0.25f), 1.08f, 1e-5f);
}

// Crossroads

TEST(ZombieCrossroads, TheThreeSignsAlwaysDifferAndEachRewardIsAsLikelyOnEachSign) {
    Random random(7);
    std::array<std::map<ZombieReward, int>, 3> seen;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) {
        // One full pool serves all three signs of a crossroads, passed on from draw to draw, which
        // is how a reward already taken is kept from coming up again.
        ZombieRewardPool pool = ZombieFullRewardPool();
        std::array<ZombieReward, 3> rewards{};
        for (int k = 0; k < 3; ++k) rewards[static_cast<std::size_t>(k)] = ZombieDrawReward(random, pool, k);
        EXPECT_EQ(std::set(rewards.begin(), rewards.end()).size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) ++seen[k][rewards[k]];
    }
    for (const auto& sign : seen) {
        ASSERT_EQ(sign.size(), 5u);
        // Each of the five rewards should come up about 1000 times in 5000 draws on each sign,
        // give or take 200. The fixed seed makes the outcome repeatable.
        for (const auto& [reward, count] : sign) EXPECT_NEAR(count, draws / 5.0, draws / 25.0);
    }
}

// Scoring, on a run that is not started: kills and streaks need nothing of the street

class ZombieScoringTest : public WorldTest {
protected:
    ZombieScoringTest() {
        Node& node = world.CreateNode("Run");
        hud = node.AddChild("Screen").Add<ZombieHUD>();
        run = node.Add<ZombieGameplayManager>([&](ZombieGameplayManager& manager) {
            // The manager holds a pointer to the fixture's settings, so a test can change them
            // after the run is created.
            manager.settings = &settings;
            manager.hud = hud;
            manager.SetEnabled(false);  // the set-up needs the avatar, the camera and the city
        });
    }

    ZombieEnemy& Zombie() { return world.CreateNode("Zombie").Add<ZombieEnemy>(); }

    void KillWithKnife(int count) {
        // With all the flags off and neither vector given, the run counts the kill as one by the
        // knife.
        for (int i = 0; i < count; ++i) run->Kill(Zombie(), false, false, std::nullopt, std::nullopt, false);
    }

    ZombieStageSettings settings;
    Handle<ZombieHUD> hud;
    Handle<ZombieGameplayManager> run;
};

TEST_F(ZombieScoringTest, EveryFifthKillInAStreakRaisesTheMultiplierUntilTheStreakBreaks) {
    KillWithKnife(5);
    // The fifth kill still scores at 1x, as the multiplier rises after it: 5 × 10 = 50. The next
    // five score 20 each, which makes 150.
    EXPECT_EQ(run->Score(), 50);
    EXPECT_EQ(run->Multiplier(), 2);
    KillWithKnife(5);
    EXPECT_EQ(run->Score(), 150);
    EXPECT_EQ(run->Streak(), 10);
    EXPECT_EQ(run->Multiplier(), 3);

    run->BreakStreak();
    EXPECT_EQ(run->Streak(), 0);
    KillWithKnife(1);
    // Breaking the streak puts the multiplier back to 1, so this kill adds 10, while the kill
    // totals carry on.
    EXPECT_EQ(run->Score(), 160);
    EXPECT_EQ(run->Kills(), 11);
    EXPECT_EQ(run->KnifeKills(), 11);
    EXPECT_EQ(run->Headshots(), 0);
}

TEST_F(ZombieScoringTest, SixZombiesKilledByOneExplosionScoreOneByOneAndCountAsNeitherHeadshotsNorKnifeKills) {
    for (int i = 0; i < 6; ++i) run->Kill(Zombie(), false, true, Vec3{1, 0, 0}, std::nullopt, true);
    // One blast still counts zombie by zombie: five at 10, then the sixth at the doubled 20.
    EXPECT_EQ(run->Score(), 5 * 10 + 20);
    EXPECT_EQ(run->Streak(), 6);
    EXPECT_EQ(run->Kills(), 6);
    EXPECT_EQ(run->Headshots(), 0);
    EXPECT_EQ(run->KnifeKills(), 0);

    run->Kill(Zombie(), true, false, Vec3{0, 0, 1}, Vec3{0, 1.7f, 5}, false);
    EXPECT_EQ(run->Headshots(), 1);
    EXPECT_EQ(run->Score(), 90);
}

TEST_F(ZombieScoringTest, ARouteBonusOfTwoMakesTheFirstKillScoreThirty) {
    // The bonus is added to the multiplier, not multiplied with it: 10 × (1 + 2) = 30. The last
    // argument is the streak before this kill, so 5 adds one more step, 10 × (1 + 2 + 1) = 40, and
    // 4 adds none.
    EXPECT_EQ(ZombieKillPoints(10, 2, 0), 30);
    EXPECT_EQ(ZombieKillPoints(10, 2, 5), 40);
    EXPECT_EQ(ZombieKillPoints(10, 0, 4), 10);
}

TEST_F(ZombieScoringTest, TheBriefingRefusesPauseMissilesAndDamage) {
    EXPECT_EQ(run->State(), ZombieGameplayManager::Phase::Briefing);
    run->Pause(true);
    EXPECT_FALSE(run->IsPaused());
    // A refused pause must leave the clock running as well as the flag unset.
    EXPECT_EQ(Time().scale, 1);
    EXPECT_FALSE(run->SpendMissile(0));
    EXPECT_FALSE(run->CanAct());
    EXPECT_FALSE(run->IsPlaying());
    run->Hurt(50);
    EXPECT_EQ(run->Health(), 0);  // never set: the run has not begun, and damage does not reach it
    EXPECT_EQ(run->State(), ZombieGameplayManager::Phase::Briefing);
}

TEST_F(ZombieScoringTest, MagazinesRoundTiesToEvenAndAreAtLeastOne) {
    struct Case {
        float value;
        int magazines;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, where rounding halves away from zero would give 3 and 4.
    for (const Case& each : {Case{0.4f, 1}, Case{0, 1}, Case{2.5f, 2}, Case{3.5f, 4}, Case{2.6f, 3}}) {
        Track track({each.value}, 0);
        settings.magazines = &track.element;
        EXPECT_EQ(run->MaxMagazines(), each.magazines) << each.value;
    }
    // Cleared before the next read, because the pointer still refers to a Track that ended with
    // the loop.
    settings.magazines = nullptr;
    EXPECT_EQ(run->MaxMagazines(), 1);
}

}  // namespace
