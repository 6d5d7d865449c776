#include "modes/zombie/city/zombie_navigation.h"
#include "modes/zombie/city_fixture.h"

namespace zombie_city_testing {
namespace {

using testing::ElementsAre;

constexpr float margin = 0.32f + 0.06f;  // a car box grows by the zombie's radius and this much

/// One zombie's steering in a city of its own, with no streets shown: the surface is the default 60 m grid's.
class ZombieSteeringTest : public CityTest {
protected:
    ZombieStreet& city = MakeCity();
    ZombieNavigation& steering = SpawnWith<ZombieNavigation>();

    /// A 1.85 x 4.6 m car, its length along z.
    Node& ParkedCar(Vec3 position) { return Car(city, position, {1.85f, 1.5f, 4.6f}); }
};

TEST_F(ZombieSteeringTest, CrossesOnlyWhatASegmentEntersOnTheGround) {
    const Bounds box{{-1, 0, -1}, {1, 2, 1}};
    struct Case {
        Vec3 a, b;
        bool crosses;
        float entry;
        const char* what;
    };
    for (const auto& [a, b, crosses, entry, what] : {
             Case{{-3, 0, 0}, {3, 0, 0}, true, (2 + 0.002f) / 6, "straight through"},
             Case{{0, 0, 0}, {5, 0, 0}, true, 0, "from inside"},
             Case{{-3, 9, 0}, {3, -9, 0}, true, (2 + 0.002f) / 6, "heights play no part"},
             Case{{-3, 0, 1}, {3, 0, 1}, false, 1, "along a face"},
             Case{{-2, 0, 0}, {0, 0, 2}, false, 1, "through a corner"},
             Case{{-3, 0, 0}, {-1.5f, 0, 0}, false, 1, "short of it"},
             Case{{-3, 0, 3}, {3, 0, 3}, false, 1, "parallel and beside it"},
             Case{{0, 0, 0}, {0, 0, 0}, true, 0, "a point inside"},
             Case{{0, 0, 5}, {0, 0, 5}, false, 1, "a point outside"},
         }) {
        float found = -1;
        EXPECT_EQ(ZombieNavigation::Crosses(a, b, box, found), crosses) << what;
        EXPECT_NEAR(found, entry, 1e-5f) << what;
    }
    EXPECT_FLOAT_EQ(ZombieNavigation::ExtentAlong({{-1, 0, -3}, {1, 1, 3}}, {1, 0, 0}), 1);
    EXPECT_FLOAT_EQ(ZombieNavigation::ExtentAlong({{-1, 0, -3}, {1, 1, 3}}, {0, 0, -1}), 3);
}

TEST_F(ZombieSteeringTest, WalksStraightWhenNoCarIsNear) {
    ParkedCar({0, 0, 40});  // beyond the search area
    const Vec3 next = steering.Step(city, {0, 0.7f, 0}, {0, 0, 10}, 1.5f);
    EXPECT_THAT(next, IsNear(Vec3{0, 0, 1.5f}, 1e-5f));
    EXPECT_THAT(steering.Path(), ElementsAre(Vec3{0, 0, 10}));
    // Short of the distance it stops on the goal, and a step of 0 stays put at the surface's height.
    EXPECT_THAT(steering.Step(city, {0, 0, 9.5f}, {0, 0, 10}, 1.5f), IsNear(Vec3{0, 0, 10}, 1e-5f));
    EXPECT_THAT(steering.Step(city, {7, 3, 7}, {0, 0, 10}, 0), IsNear(Vec3{7, 0.15f, 7}, 1e-6f));
}

TEST_F(ZombieSteeringTest, PlansAroundACarAndNeverEntersIt) {
    ParkedCar({0, 0, 5});
    const Bounds grown = city.Obstacles().front()->Footprint(margin);
    Vec3 zombie{0.2f, 0, 0};
    const Vec3 goal{0, 0, 10};
    steering.Step(city, zombie, goal, 0);
    // Along the grown box's face on the zombie's own side, from corner to corner, then to the goal.
    EXPECT_THAT(steering.Path(), ElementsAre(IsNear(Vec3{grown.max.x, 0, grown.min.z}, 1e-5f),
                                             IsNear(Vec3{grown.max.x, 0, grown.max.z}, 1e-5f), goal));

    for (int step = 0; step < 200; ++step) {
        zombie = steering.Step(city, zombie, goal, 0.1f);
        const Bounds car = city.Obstacles().front()->Footprint(0.32f);
        EXPECT_FALSE(zombie.x > car.min.x && zombie.x < car.max.x && zombie.z > car.min.z && zombie.z < car.max.z)
            << step;
        RunFrames(1);
    }
    EXPECT_THAT(zombie, IsNear(goal, 0.08f)) << "a goal this near counts as reached";
}

TEST_F(ZombieSteeringTest, AZombieInsideACarStaysWhereItIs) {
    ParkedCar({0, 0, 5});
    EXPECT_THAT(steering.Step(city, {0.3f, 0.2f, 4}, {0, 0, 20}, 1), IsNear(Vec3{0.3f, 0, 4}, 1e-6f));
    EXPECT_THAT(steering.Path(), testing::IsEmpty());
}

TEST_F(ZombieSteeringTest, StopsJustShortOfACarInItsWay) {
    ParkedCar({0, 0, 5});
    // A path made elsewhere, which a car now blocks: the step goes no further than the box's face.
    steering.Step(city, {0, 0, 0}, {0, 0, 1}, 0);
    const Bounds grown = city.Obstacles().front()->Footprint(margin);
    const Vec3 next = steering.Step(city, {0, 0, grown.min.z - 0.5f}, {0, 0, 1.2f}, 5);
    EXPECT_LE(next.z, grown.min.z);
}

TEST_F(ZombieSteeringTest, AGoalThatMovesLessThanAMetreKeepsThePathUntilItIsDue) {
    ParkedCar({0, 0, 5});
    steering.Step(city, {0.2f, 0, 0}, {0, 0, 10}, 0);
    const std::vector<Vec3> planned = steering.Path();
    RunFor(0.2);
    steering.Step(city, {0.2f, 0, 0}, {0.9f, 0, 10}, 0);
    EXPECT_EQ(steering.Path(), planned);
    steering.Step(city, {0.2f, 0, 0}, {1.3f, 0, 10}, 0);
    EXPECT_EQ(steering.Path().back(), (Vec3{1.3f, 0, 10})) << "more than a metre away";

    steering.Step(city, {0.2f, 0, 0}, {1.8f, 0, 10}, 0);
    EXPECT_EQ(steering.Path().back(), (Vec3{1.3f, 0, 10}));
    RunFor(0.45);
    steering.Step(city, {0.2f, 0, 0}, {1.8f, 0, 10}, 0);
    EXPECT_EQ(steering.Path().back(), (Vec3{1.8f, 0, 10})) << "once the wait is over";
}

/// A car parked along a street that runs toward +z, the zombie on its left and the player across it to the right.
class DetourTest : public ZombieSteeringTest {
protected:
    static constexpr Vec3 forward = axis::forward;
    static constexpr float half = 1.85f / 2 + margin;
    static constexpr float reach = 4.6f / 2 + margin + 0.2f;

    Node& car = ParkedCar({0, 0, 10});
    Vec3 player{4, 0, 8};
    Vec3 goal;

    bool Detour(Vec3 zombie, bool allowNew = true) {
        return steering.TryGetRearCarWaypoint(city, zombie, player, forward, allowNew, goal);
    }
};

TEST_F(DetourTest, GoesRoundTheFarEndOfACarBetweenItAndThePlayer) {
    const float end = 10 + reach;
    ASSERT_TRUE(Detour({-2, 0, 11}));
    EXPECT_THAT(goal, IsNear(Vec3{-(half + 0.2f), 0, end}, 1e-4f)) << "the far corner, on the zombie's side";
    EXPECT_TRUE(steering.IsDetouring());

    // Level with the far end, it crosses behind the car to the near corner.
    ASSERT_TRUE(Detour({-1.5f, 0, end - 0.05f}));
    EXPECT_THAT(goal, IsNear(Vec3{half + 0.2f, 0, end}, 1e-4f));
    // Once crossing, it keeps to it even back from the end's line.
    ASSERT_TRUE(Detour({0, 0, end - 0.5f}));
    EXPECT_THAT(goal, IsNear(Vec3{half + 0.2f, 0, end}, 1e-4f));

    // Level with the near corner's side line, short of the corner, the detour is over.
    EXPECT_FALSE(Detour({half + 0.2f - 0.08f, 0, end - 0.3f}));
    EXPECT_EQ(goal, player);
    EXPECT_FALSE(steering.IsDetouring());
}

TEST_F(DetourTest, NeedsTheCarToStandBetweenAcrossTheStreet) {
    struct Case {
        Vec3 zombie;
        Vec3 player;
        const char* what;
    };
    for (const auto& [zombie, where, what] : {
             Case{{-2, 0, 11}, {0.5f, 0, 20}, "the player level with the car"},
             Case{{-2, 0, 11}, {4, 0, 30}, "the straight line misses the car"},
             Case{{2, 0, 11}, {4, 0, 8}, "the zombie on the player's side"},
             Case{{-0.5f, 0, 4}, {4, 0, 8}, "the zombie not on the far side"},
         }) {
        player = where;
        EXPECT_FALSE(Detour(zombie)) << what;
        EXPECT_EQ(goal, player) << what;
    }
}

TEST_F(DetourTest, ADetourUnderWayGoesOnWhenNoNewOneMayStartAndEndsWithItsCar) {
    EXPECT_FALSE(Detour({-2, 0, 11}, false)) << "none may start";
    ASSERT_TRUE(Detour({-2, 0, 11}));
    EXPECT_TRUE(Detour({-2, 0, 11.5f}, false));
    car.SetActive(false);
    EXPECT_FALSE(Detour({-2, 0, 12}));
    EXPECT_FALSE(steering.IsDetouring());
}

TEST_F(DetourTest, TheNearestOfTwoCarsInTheWayWins) {
    // Entered at the same share as the first car, a later one is not nearer; one entered sooner is.
    ParkedCar({0, 0, 10.3f});
    ASSERT_TRUE(Detour({-2, 0, 11}));
    EXPECT_THAT(goal, IsNear(Vec3{-(half + 0.2f), 0, 10 + reach}, 1e-4f));

    auto& other = SpawnWith<ZombieNavigation>();
    ParkedCar({-0.2f, 0, 10.5f});
    ASSERT_TRUE(other.TryGetRearCarWaypoint(city, {-2, 0, 11}, player, forward, true, goal));
    EXPECT_THAT(goal, IsNear(Vec3{-0.2f - (half + 0.2f), 0, 10.5f + reach}, 1e-4f));
}

}  // namespace
}  // namespace zombie_city_testing
