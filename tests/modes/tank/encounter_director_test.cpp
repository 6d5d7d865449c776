/*
 * Checks the planner that decides which threats come next on the road and in which lanes. A Row
 * describes what is allowed and how hard the game presses, and Next turns it into a Plan with a
 * family, two safe lanes and slots. The director carries its random generator and its memory of
 * earlier plans from call to call, so tests build a fresh one with a fixed seed and then draw
 * hundreds or thousands of plans. Hard rules are checked on each plan drawn, while chances and
 * weights are checked on counts, with margins. Changing the number or order of random draws can
 * therefore shift the counts even where the rules still hold.
 */
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/scalar.h"
#include "modes/tank/world/tank_encounter_director.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::IsEmpty;
using Family = TankEncounterDirector::Family;
using Threat = TankEncounterDirector::Threat;
using Plan = TankEncounterDirector::Plan;
using Row = TankEncounterDirector::Row;

constexpr std::array allFamilies{Family::Skirmish, Family::Mines, Family::Armor, Family::Fortress};

// Counts slots by their threat through a projection, so lanes and offsets play no part.
int Count(const Plan& plan, Threat threat) {
    return static_cast<int>(std::ranges::count(plan.slots, threat, &TankEncounterDirector::Slot::threat));
}

TEST(TankEncounterDirectorTest, OneSeedPlansOneRoadAndFreshSeedsDiffer) {
    // Condenses forty plans, with pressure rising from 0 to 1.95, into comparable tuples. A
    // difference anywhere in the sequence makes two summaries unequal.
    const auto plans = [](std::int32_t seed) {
        TankEncounterDirector director(seed);
        std::vector<std::tuple<Family, int, int, int>> summary;
        for (int i = 0; i < 40; ++i) {
            const Plan plan = director.Next({.lanes = 5, .pressure = i / 20.0f});
            summary.emplace_back(plan.family, plan.safeLane, plan.secondSafeLane, static_cast<int>(plan.slots.size()));
        }
        return summary;
    };
    EXPECT_EQ(plans(7), plans(7));
    EXPECT_NE(plans(7), plans(8));
    EXPECT_NE(TankEncounterDirector::FreshSeed(), TankEncounterDirector::FreshSeed());
}

TEST(TankEncounterDirectorTest, DrawsStayInTheirRanges) {
    TankEncounterDirector director(3);
    for (int i = 0; i < 500; ++i) {
        const float r = director.Range(-3, 5);
        EXPECT_TRUE(r >= -3 && r <= 5) << r;
        const int lane = director.Lane(4);
        EXPECT_TRUE(lane >= 0 && lane < 4) << lane;
        // The ends must be exact: a chance of 0 may not succeed and a chance of 1 may not fail,
        // whatever is drawn.
        EXPECT_FALSE(director.Chance(0));
        EXPECT_TRUE(director.Chance(1));
    }
}

TEST(TankEncounterDirectorTest, IntervalsShrinkWithPressureAndDifficultyButNeverBelowTheFloor) {
    // least and most are worked out by hand. For the second case the range is 4 × 0.6 × 0.65 =
    // 1.56 to 4 × 1.5 × 0.65 = 3.9. Pressure 2 gives the same as 1, a factor below 1 counts as 1
    // (6 × 0.6 stays 3.6 at factor 0.5), and the last case, at most 0.15, is lifted to the floor
    // of 0.35.
    struct Case {
        float baseline, pressure, late, factor, least, most;
    };
    // A draw in 0.6 .. 1.5 of the baseline, then the pressure's share of the late multiplier, over the factor.
    for (const Case& c :
         {Case{4, 0, 0.65f, 1, 2.4f, 6}, Case{4, 1, 0.65f, 1, 1.56f, 3.9f}, Case{4, 2, 0.65f, 1, 1.56f, 3.9f},
          Case{6, 1, 0.4f, 1.54f, 0.935f, 2.338f}, Case{6, 2, 0.2f, 1, 0.72f, 1.8f}, Case{6, 0, 1, 0.5f, 3.6f, 9},
          Case{0.1f, 0, 1, 1, 0.35f, 0.35f}}) {
        TankEncounterDirector director(11);
        float least = infinity, most = 0;
        for (int i = 0; i < 400; ++i) {
            const float interval = director.Interval(c.baseline, c.pressure, c.late, c.factor);
            least = std::min(least, interval);
            most = std::max(most, interval);
        }
        EXPECT_GE(least, c.least - 1e-3f) << c.baseline << " at " << c.pressure;
        EXPECT_LE(most, c.most + 1e-3f) << c.baseline << " at " << c.pressure;
        // Bounds alone would also pass for a constant in the middle. Some draw must land in the
        // lowest tenth of the range and another in the highest; with 400 even draws a miss is
        // practically impossible.
        EXPECT_LT(least, c.least + 0.1f * (c.most - c.least) + 1e-3f) << "the draws cover the range";
        EXPECT_GT(most, c.most - 0.1f * (c.most - c.least) - 1e-3f);
    }
}

TEST(TankEncounterDirectorTest, ARowWhereNothingMayComeIsEmptyAndSafeInThePlayersLaneAndChangesNothing) {
    // The player's lane is deliberately off the road, so the expected safe lane is the last one,
    // 3.
    const Row nothing{.lanes = 4,
                      .playerLane = 9,
                      .soldiers = false,
                      .bazookas = false,
                      .tanks = false,
                      .fortresses = false,
                      .mines = false};
    // Twins with one seed: only busy gets the empty request, and quiet shows what would have come
    // without it.
    TankEncounterDirector quiet(5), busy(5);
    const Plan empty = busy.Next(nothing);
    EXPECT_EQ(empty.family, Family::Skirmish);
    EXPECT_EQ(empty.safeLane, 3);
    // An empty plan is exempt from the rule that the two safe lanes are neighbours: here they are
    // 3 and 0.
    EXPECT_EQ(empty.secondSafeLane, 0);
    EXPECT_THAT(empty.slots, IsEmpty());
    // Neither its generator nor its memory moved: the next plans are those of a director never asked.
    for (int i = 0; i < 10; ++i) {
        // A single extra draw, or lane 3 remembered as the last safe lane, would make the twins
        // drift apart here.
        const Plan a = quiet.Next({.lanes = 4, .pressure = 0.5f});
        const Plan b = busy.Next({.lanes = 4, .pressure = 0.5f});
        EXPECT_EQ(a.family, b.family);
        EXPECT_EQ(a.safeLane, b.safeLane);
        EXPECT_EQ(a.slots.size(), b.slots.size());
    }
}

/// Runs of plans with everything allowed, at pressures from calm to beyond full, on every road width.
TEST(TankEncounterDirectorTest, PlansKeepTheirSafeLanesMixTheirFamiliesAndForceTheLongMissed) {
    for (const int lanes : {3, 4, 5, 6}) {
        TankEncounterDirector director(100 + lanes);
        // No plan yet, so the first safe lane is free of the one-lane limit below.
        int previousSafe = -1;
        std::vector<Family> history;
        std::array<int, 4> missed{};
        for (int i = 0; i < 1500; ++i) {
            // Climbs from 0 to just under 2 and starts over, five times in the 1500 plans.
            const float pressure = static_cast<float>(i % 300) / 150;
            const Plan plan = director.Next({.lanes = lanes, .playerLane = 1, .pressure = pressure});
            const auto family = static_cast<std::size_t>(plan.family);
            const std::string where = fmt::format("{} lanes, plan {}", lanes, i);

            // The safe lane may shift by one lane at most between plans, so the way through stays
            // connected from row to row.
            if (previousSafe >= 0) EXPECT_LE(std::abs(plan.safeLane - previousSafe), 1) << where;
            EXPECT_EQ(std::abs(plan.secondSafeLane - plan.safeLane), 1) << where;
            EXPECT_TRUE(plan.secondSafeLane >= 0 && plan.secondSafeLane < lanes) << where;
            for (const auto& slot : plan.slots) {
                EXPECT_TRUE(slot.lane >= 0 && slot.lane < lanes) << where;
                // Tanks, fortresses and mines stay out of the safe lane. Men on foot may stand in
                // it, so they aren't checked.
                if (slot.threat == Threat::Tank || slot.threat == Threat::Fortress || slot.threat == Threat::Mine) {
                    EXPECT_NE(slot.lane, plan.safeLane) << where;
                }
                // The second safe lane is kept free of mines only; a tank or fortress may fill it.
                if (slot.threat == Threat::Mine) EXPECT_NE(slot.lane, plan.secondSafeLane) << where;
            }
            // Never three running while others may come.
            if (history.size() >= 2) {
                EXPECT_FALSE(history.back() == plan.family && history[history.size() - 2] == plan.family) << where;
            }
            // A fortress is due after five plans without one, and armour after three. When both
            // are due the fortress wins, hence the order of the branches. With a fortress in plan
            // 0 and none in plans 1 to 5, plan 6 must be one.
            if (missed[3] > 4) {
                EXPECT_EQ(plan.family, Family::Fortress) << where;
            } else if (missed[2] > 2) {
                EXPECT_EQ(plan.family, Family::Armor) << where;
            }
            // Updated after the checks, so during them the counters speak of earlier plans only.
            // The index is the family's enum value, which the fixed 2 and 3 above rely on.
            for (std::size_t f = 0; f < missed.size(); ++f) missed[f] = f == family ? 0 : missed[f] + 1;
            previousSafe = plan.safeLane;
            history.push_back(plan.family);
        }
        // The lanes differ per round of the outer loop, but none of the four families may fade out
        // on any width.
        for (const Family family : allFamilies) EXPECT_GT(std::ranges::count(history, family), 100) << lanes;
    }
}

TEST(TankEncounterDirectorTest, TheWeightsShiftFromSkirmishesAndMinesTowardFortressesAsPressureRises) {
    // Restarts from the same seed for each setting, so the counts differ through the settings and
    // not through the luck of the draw.
    const auto shares = [](float pressure, float armorFrequency) {
        TankEncounterDirector director(21);
        std::map<Family, int> count;
        for (int i = 0; i < 4000; ++i) {
            ++count[director.Next({.lanes = 4, .pressure = pressure, .armorFrequency = armorFrequency}).family];
        }
        return count;
    };
    auto calm = shares(0, 1), full = shares(1, 1), beyond = shares(2, 1), rareArmor = shares(0, 0.1f);
    // The margins are fractions in whole numbers: calm must bring over one and a half times as
    // many skirmishes as full pressure.
    EXPECT_GT(calm[Family::Skirmish], full[Family::Skirmish] * 3 / 2);
    EXPECT_GT(calm[Family::Mines], full[Family::Mines]);
    EXPECT_GT(full[Family::Fortress], calm[Family::Fortress] * 5 / 4);
    // Exact equality works because a pressure cut to 1 leads through the same draws to the same
    // 4000 plans.
    EXPECT_EQ(full, beyond) << "pressure counts up to 1 only";
    EXPECT_LT(rareArmor[Family::Armor], calm[Family::Armor] * 3 / 4);
}

TEST(TankEncounterDirectorTest, AFamilyThatIsTheOnlyOneRepeatsFreely) {
    TankEncounterDirector director(2);
    for (int i = 0; i < 30; ++i) {
        const Plan plan =
            director.Next({.lanes = 3, .soldiers = false, .bazookas = false, .tanks = false, .fortresses = false});
        EXPECT_EQ(plan.family, Family::Mines) << i;
    }
}

TEST(TankEncounterDirectorTest, MineFieldsCoverTheCandidatesButTheSecondSafeLaneUpToTheirLimit) {
    // Collects the different field sizes that occur rather than how often they occur.
    const auto fields = [](int lanes, int maxMines, float pressure) {
        TankEncounterDirector director(4);
        std::set<int> counts;
        for (int i = 0; i < 300; ++i) {
            const Plan plan = director.Next({.lanes = lanes,
                                             .pressure = pressure,
                                             .soldiers = false,
                                             .bazookas = false,
                                             .tanks = false,
                                             .fortresses = false,
                                             .maxMines = maxMines});
            // A mine family plan holds nothing but mines, though it may hold none at all in a calm
            // game.
            EXPECT_EQ(Count(plan, Threat::Mine), static_cast<int>(plan.slots.size()));
            // The mines of a field lie side by side in one line across the road.
            for (const auto& slot : plan.slots) EXPECT_EQ(slot.offset, 0);
            counts.insert(static_cast<int>(plan.slots.size()));
        }
        return counts;
    };
    // Three lanes less two safe ones leave one, and six leave four. A maxMines of 0 means no
    // limit, while 2 cuts the four down to two.
    EXPECT_EQ(fields(3, 0, 1), (std::set{1})) << "at full pressure every lane but the two safe ones";
    EXPECT_EQ(fields(6, 0, 1), (std::set{4}));
    EXPECT_EQ(fields(6, 2, 1), (std::set{2}));
    // Four lanes at 0.55 stay empty with chance 0.45⁴, about 4 percent, or some twelve times in
    // 300, so each size from 0 to 4 turns up.
    EXPECT_EQ(fields(6, 0, 0), (std::set{0, 1, 2, 3, 4})) << "calm: each lane mined with chance 0.55";
}

TEST(TankEncounterDirectorTest, SkirmishesGrowFromOneManToThreeAndTakeWhomeverIsAllowed) {
    // Returns the sizes and the kinds seen. With the other families off, each plan drawn is a
    // skirmish.
    const auto men = [](float pressure, bool soldiers, bool bazookas) {
        TankEncounterDirector director(6);
        std::set<int> counts;
        std::set<Threat> threats;
        for (int i = 0; i < 300; ++i) {
            const Plan plan = director.Next({.lanes = 4,
                                             .pressure = pressure,
                                             .soldiers = soldiers,
                                             .bazookas = bazookas,
                                             .tanks = false,
                                             .fortresses = false,
                                             .mines = false});
            counts.insert(static_cast<int>(plan.slots.size()));
            for (const auto& slot : plan.slots) {
                threats.insert(slot.threat);
                // Men are staggered along the road by up to 16 m, unlike mines, which share one
                // line.
                EXPECT_TRUE(slot.offset >= 0 && slot.offset <= 16) << slot.offset;
            }
        }
        return std::pair{counts, threats};
    };
    // Size and kind are independent: at 0.45 a skirmish is one man, yet both kinds occur over the
    // 300 plans.
    EXPECT_EQ(men(0.45f, true, true), std::pair(std::set{1}, std::set{Threat::Soldier, Threat::Bazooka}));
    EXPECT_EQ(men(1, true, true).first, (std::set{1, 2, 3}));
    EXPECT_EQ(men(1, false, true).second, std::set{Threat::Bazooka});
    EXPECT_EQ(men(1, true, false).second, std::set{Threat::Soldier});
}

TEST(TankEncounterDirectorTest, ArmourGrowsWithPressureUpToItsCapAndTheLanesThereAre) {
    // Tanks are the only threat allowed, so each plan must be armour, however many came before it.
    const auto tanks = [](int lanes, float pressure, int maxTanks) {
        TankEncounterDirector director(8);
        std::set<int> counts;
        for (int i = 0; i < 200; ++i) {
            const Plan plan = director.Next({.lanes = lanes,
                                             .pressure = pressure,
                                             .soldiers = false,
                                             .bazookas = false,
                                             .fortresses = false,
                                             .mines = false,
                                             .maxTanks = maxTanks});
            EXPECT_EQ(plan.family, Family::Armor);
            for (const auto& slot : plan.slots) EXPECT_TRUE(slot.offset >= 0 && slot.offset <= 12) << slot.offset;
            counts.insert(Count(plan, Threat::Tank));
        }
        return counts;
    };
    EXPECT_EQ(tanks(6, 0, 4), (std::set{1}));
    EXPECT_EQ(tanks(6, 0.5f, 4), (std::set{2, 3}));
    // The cap applies after the size has been drawn, and the lanes limit it again: three lanes
    // less the safe one hold two tanks.
    EXPECT_EQ(tanks(6, 1, 4), (std::set{4})) << "a fifth is cut by the cap";
    EXPECT_EQ(tanks(3, 1, 4), (std::set{2})) << "two lanes beside the safe one";
    // Here a limit of 0 still lets one tank come, whereas a maxMines of 0 lifts the limit
    // altogether.
    EXPECT_EQ(tanks(6, 1, 0), (std::set{1}));
}

TEST(TankEncounterDirectorTest, ACalmFortressRarelyBringsTanksAndNeverAnEscortWhileAFullOneBringsBoth) {
    // Soldiers and mines are off, so a bazooka beside a fortress is its escort. Tanks and bazookas
    // still form families of their own, and those plans are skipped.
    const auto fortresses = [](float pressure) {
        TankEncounterDirector director(9);
        int plans = 0, withTanks = 0, withEscort = 0;
        for (int i = 0; i < 3000; ++i) {
            const Plan plan = director.Next({.lanes = 5, .pressure = pressure, .soldiers = false, .mines = false});
            if (plan.family != Family::Fortress) continue;
            ++plans;
            EXPECT_EQ(Count(plan, Threat::Fortress), 1);
            // The fortress comes first in the list and at the row's own position; its companions
            // follow.
            EXPECT_EQ(plan.slots.front().threat, Threat::Fortress);
            EXPECT_EQ(plan.slots.front().offset, 0);
            // Adds one per plan with a tank, however many it has, while the next line adds up the
            // bazookas themselves.
            withTanks += Count(plan, Threat::Tank) > 0;
            withEscort += Count(plan, Threat::Bazooka);
            for (const auto& slot : plan.slots) {
                // An escort keeps 12 to 22 m behind the fortress's position.
                if (slot.threat == Threat::Bazooka) EXPECT_TRUE(slot.offset >= 12 && slot.offset <= 22);
            }
        }
        return std::tuple{plans, static_cast<float>(withTanks) / static_cast<float>(plans),
                          static_cast<float>(withEscort) / static_cast<float>(plans)};
    };
    const auto [calmPlans, calmTanks, calmEscorts] = fortresses(0);
    // Guards the rates below: with 500 samples, a rate of 0.1 strays by about 0.013, a third of
    // the 0.04 allowed.
    EXPECT_GT(calmPlans, 500);
    EXPECT_NEAR(calmTanks, 0.1f, 0.04f);
    EXPECT_EQ(calmEscorts, 0);
    const auto [fullPlans, fullTanks, fullEscorts] = fortresses(1);
    // Exactly 1, so at full pressure not one fortress came without a tank.
    EXPECT_EQ(fullTanks, 1);
    EXPECT_NEAR(fullEscorts, 0.8f, 0.05f);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
