/*
 * Checks how a street is filled, in two stages. PlanZombieStreet() turns the streets cleared, the
 * upgrade share and the chosen route into a count, a pace and chances; PlaceZombieStreet() then
 * draws a kind, a place and an ambush for each zombie of that plan. The plan is compared with
 * exact numbers, while placement is random and is checked over many streets for limits and
 * frequencies. The fixture's generator has a fixed seed and carries on from call to call, so
 * repeated streets differ but a test run repeats.
 */
#include <map>

#include "modes/zombie/run/zombie_run_rules.h"
#include "support/world_test.h"

namespace {

using Difficulty = ZombieStageSettings::Difficulty;

TEST(ZombieStreetPlan, TheCountRampsUpWithTheStreetsClearedToItsCap) {
    const ZombieStageSettings settings;
    const Difficulty row;
    struct Case {
        int blocks;
        int count;
    };
    // The first number is streets already cleared, so 0 is the first street. The count is the same
    // 36 at 15 and at 30, which shows the cap.
    for (const Case& each : {Case{0, 5}, Case{2, 9}, Case{5, 16}, Case{7, 20}, Case{15, 36}, Case{30, 36}}) {
        EXPECT_EQ(PlanZombieStreet(settings, row, each.blocks, 0, std::nullopt).count, each.count) << each.blocks;
    }
    const ZombieStreetPlan first = PlanZombieStreet(settings, row, 0, 0, std::nullopt);
    EXPECT_FLOAT_EQ(first.pace, 0.72f);
    EXPECT_FLOAT_EQ(first.damageMultiplier, 0.65f);
    EXPECT_FLOAT_EQ(first.throwerChance, 0.55f * 0.15f);
    const ZombieStreetPlan ramped = PlanZombieStreet(settings, row, 9, 0, std::nullopt);
    // By nine streets cleared, the opening discounts of 0.72 on pace and 0.65 on damage are gone.
    EXPECT_FLOAT_EQ(ramped.pace, 1);
    EXPECT_FLOAT_EQ(ramped.damageMultiplier, 1);
}

TEST(ZombieStreetPlan, TheRouteGivesTheStreetItsCharacter) {
    const ZombieStageSettings settings;
    const Difficulty row;
    // The same street holds 9 zombies without a route: Coins adds two, Health takes one away, and
    // Reload and Multiplier leave the number alone.
    EXPECT_EQ(PlanZombieStreet(settings, row, 2, 0, ZombieReward::Coins).count, 11);
    EXPECT_EQ(PlanZombieStreet(settings, row, 2, 0, ZombieReward::Health).count, 8);
    EXPECT_EQ(PlanZombieStreet(settings, row, 2, 0, ZombieReward::Reload).count, 9);
    EXPECT_EQ(PlanZombieStreet(settings, row, 2, 0, ZombieReward::Multiplier).count, 9);
    const float plain = PlanZombieStreet(settings, row, 2, 0, std::nullopt).throwerChance;
    EXPECT_FLOAT_EQ(PlanZombieStreet(settings, row, 2, 0, ZombieReward::Magazine).throwerChance, plain + 0.15f);

    Difficulty lone;
    // With a single zombie to begin with, the reduction for Health must not leave the street
    // empty.
    lone.firstStreetEnemies = 1;
    EXPECT_EQ(PlanZombieStreet(settings, lone, 0, 0, ZombieReward::Health).count, 1);
}

TEST(ZombieStreetPlan, UpgradesAddZombiesAndSpecialKinds) {
    const ZombieStageSettings settings;
    Difficulty row;
    row.extraEnemiesAtMaxUpgrade = 4;
    row.specialChanceAtMaxUpgrade = 0.5f;
    // On the first street only 0.35 of the upgrade share counts: round(0.35 × 4) = 1.
    const ZombieStreetPlan first = PlanZombieStreet(settings, row, 0, 1, std::nullopt);
    EXPECT_EQ(first.count, 6);
    EXPECT_FLOAT_EQ(first.specialChance, 0.35f * 0.5f);
    // After five streets the whole upgrade share counts: 16 + 4 = 20, and half a share gives 16 +
    // 2 = 18.
    EXPECT_EQ(PlanZombieStreet(settings, row, 5, 1, std::nullopt).count, 20);
    EXPECT_EQ(PlanZombieStreet(settings, row, 5, 0.5f, std::nullopt).count, 18);
}

TEST(ZombieStreetPlan, ZombiesStandFromAheadOfTheEntryToShortOfTheStreetsEnd) {
    const ZombieStageSettings settings;
    struct Case {
        float entry;
        Vec2 span;
    };
    // From the start of the run, from a turn (half the road and 3 past the junction), and from past the far edge.
    for (const Case& each : {Case{0, {10, 50.8f}}, Case{9, {17, 50.8f}}, Case{45, {50.8f, 50.8f}}}) {
        // The far end is 60 less half the road, 2.2 and 1: with a road of 12 that is 50.8. An
        // entry at 9 puts the near end 8 further on, at 17; an entry at 45 would pass the far end,
        // so both ends become 50.8.
        EXPECT_THAT(ZombieStreetSpan(settings, 12, each.entry, 10), IsNear(each.span, 1e-4f)) << each.entry;
    }
    EXPECT_FLOAT_EQ(ZombieFarPlacement(settings, 20), 60 - 10 - 2.2f - 1);
}

class ZombiePlacementTest : public testing::Test {
protected:
    std::vector<ZombiePlacement> Place(int blocks, int reserved = 0, std::optional<ZombieReward> route = {}) {
        // The plan is made with no upgrades, so a test that needs the count can plan again with
        // the same arguments and get the same number.
        const ZombieStreetPlan plan = PlanZombieStreet(settings, row, blocks, 0, route);
        return PlaceZombieStreet(random, settings, row, plan,
                                 {.blocks = blocks, .reserved = reserved, .near = 10, .far = 50.8f});
    }

    static int CountOf(const std::vector<ZombiePlacement>& street, ZombieKind kind) {
        return static_cast<int>(std::ranges::count(street, kind, &ZombiePlacement::kind));
    }

    ZombieStageSettings settings;
    Difficulty row;
    Random random{11};
};

TEST_F(ZombiePlacementTest, TheFirstStreetHoldsBitersAndHalfTheTimeOneThrowerInItsFarHalfButNoAmbush) {
    std::map<int, int> throwerPlaces;
    const int runs = 2000;
    for (int run = 0; run < runs; ++run) {
        const std::vector<ZombiePlacement> street = Place(0);
        ASSERT_EQ(street.size(), 5u);
        EXPECT_LE(CountOf(street, ZombieKind::Thrower), 1);
        EXPECT_EQ(CountOf(street, ZombieKind::Thrower) + CountOf(street, ZombieKind::Biter), 5);
        for (const ZombiePlacement& zombie : street) {
            EXPECT_FALSE(zombie.ambush);
            EXPECT_GE(zombie.along, 10);
            EXPECT_LE(zombie.along, 50.8f);
            // Counted by place. As a street here holds at most one thrower, the sum of these
            // counts is also the number of streets that have one.
            if (zombie.kind == ZombieKind::Thrower) ++throwerPlaces[zombie.index];
        }
    }
    int throwers = 0;
    for (const auto& [place, count] : throwerPlaces) {
        // The first street has five places, numbered from 0, and its thrower may stand in the
        // middle one, 2. On later streets throwers must stand strictly past half the count.
        EXPECT_GE(place, 2);
        EXPECT_LE(place, 4);
        throwers += count;
    }
    EXPECT_NEAR(throwers, runs / 2.0, runs / 20.0);
}

TEST_F(ZombiePlacementTest, EverySixthPlaceFromTheFourthIsABuriedBiterOnceAStreetIsCleared) {
    for (int run = 0; run < 200; ++run) {
        const std::vector<ZombiePlacement> street = Place(3);
        for (const ZombiePlacement& zombie : street) {
            // Places are numbered from 0, so the forced ambushes are at 3, 9, 15 and so on.
            if (zombie.index % 6 == 3) {
                EXPECT_EQ(zombie.kind, ZombieKind::Biter);
                EXPECT_TRUE(zombie.ambush);
            }
            if (zombie.ambush) EXPECT_EQ(zombie.kind, ZombieKind::Biter);
        }
    }
}

TEST_F(ZombiePlacementTest, PlacingAfterThreePreviewBitersStartsAtTheForcedAmbushAndKeepsShootersBack) {
    for (int run = 0; run < 300; ++run) {
        const std::vector<ZombiePlacement> street = Place(6, 3);
        const int count = PlanZombieStreet(settings, row, 6, 0, std::nullopt).count;
        // The reserved places count towards the street but are left out of the result, which
        // therefore starts at index 3, itself a forced ambush.
        ASSERT_EQ(street.size(), static_cast<std::size_t>(count - 3));
        EXPECT_EQ(street.front().index, 3);
        EXPECT_TRUE(street.front().ambush);
        for (const ZombiePlacement& zombie : street) {
            // Shooters keep out of the first third of the street, and out of the first three
            // places however short it is.
            if (zombie.kind == ZombieKind::Shooter) EXPECT_GE(zombie.index, std::max(3, count / 3));
        }
    }
    // More places reserved than the street holds gives an empty list, not a negative size.
    EXPECT_THAT(Place(2, 40), testing::IsEmpty());
}

TEST_F(ZombiePlacementTest, ThrowersStandInTheFarHalfAndNoMoreThanHalfTheStreetsClearedAllow) {
    row.throwerChance = 1;  // every allowed thrower roll succeeds
    struct Case {
        int blocks;
        int most;
    };
    // The limit is one thrower plus one for every two streets cleared, in whole numbers: 3 cleared
    // gives 1 + 1 = 2, and 4 gives 1 + 2 = 3.
    for (const Case& each : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}}) {
        int highest = 0;
        for (int run = 0; run < 100; ++run) {
            const std::vector<ZombiePlacement> street = Place(each.blocks);
            const int count = PlanZombieStreet(settings, row, each.blocks, 0, std::nullopt).count;
            for (const ZombiePlacement& zombie : street) {
                if (zombie.kind == ZombieKind::Thrower) EXPECT_GT(zombie.index, count / 2);
            }
            highest = std::max(highest, CountOf(street, ZombieKind::Thrower));
        }
        // Equality of the highest count checks both that the limit is reached and that it is never
        // passed.
        EXPECT_EQ(highest, each.most) << each.blocks;
    }
}

TEST_F(ZombiePlacementTest, ShootersComeFromTheSecondStreetAtMostTwoAStreetAndNeverWithoutTheirProfile) {
    row.shooterChance = 1;
    row.macheteChance = 0;
    row.throwerChance = 0;
    EXPECT_EQ(CountOf(Place(0), ZombieKind::Shooter), 0);
    int highest = 0;
    for (int run = 0; run < 100; ++run) highest = std::max(highest, CountOf(Place(1), ZombieKind::Shooter));
    EXPECT_EQ(highest, 2);

    // This setting numbers streets from 1, while Place() takes the streets cleared: 2 cleared is
    // the third street and has no shooter, 3 cleared is the fourth and has.
    settings.firstShooterStreet = 4;
    EXPECT_EQ(CountOf(Place(2), ZombieKind::Shooter), 0);
    EXPECT_EQ(CountOf(Place(3), ZombieKind::Shooter), 2);

    const ZombieStreetPlan plan = PlanZombieStreet(settings, row, 5, 0, std::nullopt);
    const std::vector<ZombiePlacement> none =
        PlaceZombieStreet(random, settings, row, plan, {.blocks = 5, .near = 10, .far = 50, .hasShooter = false});
    // The chance is still 1 here, so the missing profile alone keeps shooters out.
    EXPECT_EQ(CountOf(none, ZombieKind::Shooter), 0);
}

TEST_F(ZombiePlacementTest, AStreetEnteredPastItsFarEdgeStandsEveryZombieThere) {
    const ZombieStreetPlan plan = PlanZombieStreet(settings, row, 4, 0, std::nullopt);
    // Near and far are equal, so the span has no length and the draw along it must still give that
    // one point.
    const std::vector<ZombiePlacement> street =
        PlaceZombieStreet(random, settings, row, plan, {.blocks = 4, .near = 50.8f, .far = 50.8f});
    for (const ZombiePlacement& zombie : street) EXPECT_FLOAT_EQ(zombie.along, 50.8f);
}

TEST_F(ZombiePlacementTest, ZombiesStandOnTheSidewalkOrOnTheRoadEitherSide) {
    // This comes to 6.805, well outside the road's range of 0.5 to 4.44, so the distance from the
    // middle alone tells which of the two a zombie stands on.
    const float sidewalk = 12.0f / 2 + 0.35f * 2.3f;
    int left = 0, onSidewalk = 0, total = 0;
    for (int run = 0; run < 200; ++run) {
        for (const ZombiePlacement& zombie : Place(4)) {
            const float lateral = std::abs(zombie.lateral);
            if (std::abs(lateral - sidewalk) < 1e-4f) {
                ++onSidewalk;
            } else {
                EXPECT_GE(lateral, 0.5f);
                EXPECT_LE(lateral, 0.37f * 12);
            }
            left += zombie.lateral < 0;
            ++total;
        }
    }
    EXPECT_NEAR(static_cast<float>(onSidewalk) / static_cast<float>(total), 0.55f, 0.05f);
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(total), 0.5f, 0.05f);
}

TEST_F(ZombiePlacementTest, EachZombieIsMadeAsSoonAsItIsPlacedAndBeforeItsAmbushIsRolled) {
    row.ambushChance = 1;  // any biter past the first lies in ambush on a roll under the ramp
    const ZombieStreetPlan plan = PlanZombieStreet(settings, row, 3, 0, std::nullopt);
    const ZombiePlacementInput input{.blocks = 3, .reserved = 1, .near = 10, .far = 50.8f};
    int rolled = 0;
    for (int run = 0; run < 50; ++run) {
        // Works on a copy, so the comparison street leaves the shared generator where the real
        // placement below is to start.
        Random untouched = random;
        const std::vector<ZombiePlacement> plain = PlaceZombieStreet(untouched, settings, row, plan, input);

        std::vector<int> made;
        std::vector<float> ambushRolls;
        const auto spawn = [&](const ZombiePlacement& zombie) {
            EXPECT_FALSE(zombie.ambush) << "decided only once the zombie exists";
            made.push_back(zombie.index);
            random.Value();  // what a new zombie draws for its own look
            // Peeks at the coming value through a copy. Drawing it from the shared generator would
            // use up the very roll that the placement is about to make for the ambush.
            Random next = random;
            ambushRolls.push_back(next.Value());
        };
        const std::vector<ZombiePlacement> street = PlaceZombieStreet(random, settings, row, plan, input, spawn);
        ASSERT_EQ(made.size(), street.size());
        ASSERT_FALSE(street.empty());
        // Just the first zombie can be compared, because the extra draw taken in the callback
        // shifts all the numbers that follow it.
        EXPECT_EQ(street[0].kind, plain[0].kind) << "the first is placed from the same draws either way";
        EXPECT_EQ(street[0].along, plain[0].along);
        EXPECT_EQ(street[0].lateral, plain[0].lateral);
        for (std::size_t i = 0; i < street.size(); ++i) {
            EXPECT_EQ(made[i], street[i].index);
            // Left out are the other kinds, which do not lie in ambush, and the forced ambush
            // places, which do not depend on the roll.
            if (street[i].kind != ZombieKind::Biter || street[i].index % 6 == 3) continue;
            EXPECT_EQ(street[i].ambush, ambushRolls[i] < plan.ramp) << "the roll after the zombie's own draws";
            ++rolled;
        }
    }
    // Makes sure that the comparison above really took place, since a loop that skipped every
    // zombie would pass without checking anything.
    EXPECT_GT(rolled, 50);
}

}  // namespace
