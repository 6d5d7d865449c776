/*
 * Checks the city that ZombieStreet lays out on a grid of cells. MakeCity gives each test a street
 * filled with box templates, and Show lays out the pieces for a start cell, a direction, a block
 * length and a road width. The helpers then read the pieces back by name, by place and by the Made
 * mark their template left, so two pieces can be compared draw by draw. Pieces that Show drops are
 * looked for only after a further frame has run. Other tests ask for the surface height, the free
 * place beside a car and the list of obstacles, and the last ones start from a piece built
 * beforehand.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/math/random.h"
#include "modes/zombie/city_fixture.h"

namespace zombie_city_testing {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// What a piece holds, in its own frame, in the order it was built.
struct Placed {
    std::string kind;
    int index;
    Vec3 position;
    float yaw;
    Vec3 scale;
};

// Place, yaw and scale are local to the piece, so turning or moving its root does not change the
// result. Children without a Made mark are left out.
std::vector<Placed> Contents(const Node& piece) {
    std::vector<Placed> contents;
    for (const Node* child : piece.Children()) {
        const auto made = child->Find<Made>();
        if (!made) continue;
        contents.push_back({made->kind, made->index, child->LocalPosition(),
                            YawOf(child->LocalRotation() * axis::forward), child->LocalScale()});
    }
    return contents;
}

// Searches direct children only. The pointers last no longer than the pieces, so take them anew
// after a Show that may drop some.
std::vector<const Node*> Named(const Node& city, std::string_view name) {
    std::vector<const Node*> found;
    for (const Node* child : city.Children()) {
        if (child->name == name) found.push_back(child);
    }
    return found;
}

// Gives null when no such piece stands there, which is how a test sees that a block was trimmed.
// Places match within 0.001, and the way the piece faces is not compared.
const Node* PieceAt(const Node& city, std::string_view name, Vec3 position) {
    for (const Node* piece : Named(city, name)) {
        if (Distance(piece->Position(), position) < 1e-3f) return piece;
    }
    return nullptr;
}

// Counts by the template's mark and not by the node's name, so surfaces, lamps and buildings are
// told apart even if nodes are renamed.
int CountKind(const Node& piece, std::string_view kind) {
    return static_cast<int>(std::ranges::count_if(piece.Children(), [&](const Node* child) {
        const auto made = child->Find<Made>();
        return made && made->kind == kind;
    }));
}

void ExpectSameContents(const std::vector<Placed>& a, const std::vector<Placed>& b) {
    // This has to be an ASSERT: with unequal sizes the loop could read past the end of b. It
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].index, b[i].index) << i;
        EXPECT_THAT(a[i].position, IsNear(b[i].position, 1e-4f)) << i;
        EXPECT_NEAR(a[i].yaw, b[i].yaw, 1e-3f) << i;
        EXPECT_THAT(a[i].scale, IsNear(b[i].scale, 1e-5f)) << i;
    }
}

TEST_F(CityTest, ShowsTheStreetItsJunctionsAndTheApproachesAhead) {
    ZombieStreet& city = MakeCity();
    city.Show({0, 0}, {0, 1}, 60, 12);
    const Node& root = city.GetNode();

    // Seven pieces: three crossroads 60 apart, the two blocks between them, and an approach on
    // either side of the junction at z 60.
    EXPECT_EQ(city.PieceCount(), 7);
    EXPECT_THAT(root.Children(), SizeIs(7));
    for (const float z : {0.0f, 60.0f, 120.0f}) EXPECT_TRUE(PieceAt(root, "Crossroads", {0, 0, z})) << z;
    const Node* first = PieceAt(root, "City block", {0, 0, 30});
    ASSERT_TRUE(first);
    ASSERT_TRUE(PieceAt(root, "City block", {0, 0, 90}));

    // An approach stands half a lot and half the road from the junction, with one lot a side and a crossing at the
    // junction's end only.
    for (const float side : {1.0f, -1.0f}) {
        const auto approaches = Named(root, "Street approach");
        const auto found = std::ranges::find_if(approaches, [&](const Node* piece) {
            return piece->Position().x * side > 0 && std::abs(piece->Position().z - 60) < 1e-4f;
        });
        ASSERT_NE(found, approaches.end()) << side;
        const Node* approach = *found;
        // A block is 60 - 12 = 48 long and holds three or four lots, so a lot measures 16 or 12.
        const float lot = approach->Get<BoxCollider>().size.z;
        // With a lot of 12 the centre lies at 12, and the approach runs from the road's edge at 6
        // out to 18.
        EXPECT_NEAR(approach->Position().x, side * (lot + 12) / 2, 1e-4f);
        EXPECT_GE(lot, 48.0f / 4 - 1e-4f);
        EXPECT_LE(lot, 48.0f / 3 + 1e-4f);
        EXPECT_THAT(approach->Forward(), IsNear(Vec3{side, 0, 0}, 1e-5f));
        EXPECT_EQ(CountKind(*approach, "building"), 2);
        EXPECT_EQ(CountKind(*approach, "lamp") + CountKind(*approach, "tree"), 2);
        const auto crossings =
            std::ranges::find_if(approach->Children(), [](const Node* child) { return child->name == "Crossing"; });
        ASSERT_NE(crossings, approach->Children().end());
        EXPECT_EQ(CountKind(*approach, "crossing"), 1);
        EXPECT_NEAR((*crossings)->Position().x, side * 12 / 2 + side * 1.2f, 0.01f) << "at the junction's end";
    }

    // The surfaces are stretched to the road, the floor box spans the sidewalks, the lamps stand 4.1 m tall.
    const auto floor = first->Find<BoxCollider>();
    ASSERT_TRUE(floor);
    // The floor is 16.6 wide. Its centre lies half its thickness down, which puts its top at
    // height 0.
    EXPECT_THAT(floor->size, IsNear(Vec3{12 + 2 * 2.3f, 0.15f, 48}, 1e-4f));
    EXPECT_THAT(floor->center, IsNear(Vec3{0, -0.075f, 0}, 1e-6f));
    for (const Node* child : first->Children()) {
        const auto renderer = child->FindInChildren<MeshRenderer>();
        if (!renderer) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (child->name == "Asphalt") EXPECT_THAT(bounds.Size(), IsNear(Vec3{12, 0.01f, 48}, 1e-3f));
        if (child->name == "Lamp") EXPECT_NEAR(bounds.Size().y, 4.1f, 1e-3f);
        if (child->name == "Lamp") EXPECT_NEAR(bounds.min.y, 0.15f, 1e-3f);
        // The inner wall stands on the sidewalk's outer edge at 8.3 whatever the building's width;
        // one 13 wide has its centre at 14.8.
        if (child->name == "Building") EXPECT_NEAR(std::abs(bounds.Center().x), 6 + 2.3f + bounds.Size().x / 2, 1e-3f);
        if (child->name == ZombieStreet::carName) {
            const Vec3 size = bounds.Size();
            EXPECT_LE(size.x, 1.85f + 1e-3f);
            EXPECT_LE(size.z, 4.6f + 1e-3f);
            // At least one limit must be met exactly, so a car is not left smaller than it could
            // be. Scaled evenly, the 2 by 5 car is held by its length: 4.6 / 5 = 0.92 makes it
            // 1.84 wide. The 1.8 by 4.4 car is held by its width instead.
            EXPECT_TRUE(std::abs(size.x - 1.85f) < 1e-3f || std::abs(size.z - 4.6f) < 1e-3f);
        }
    }
}

TEST_F(CityTest, TwentyTurnsLeaveAsManyPiecesAndCarsAsOne) {
    ZombieStreet& city = MakeCity([](ZombieStreet& street) {
        street.randomizeEachRun = true;  // the run's default, under which the city once lost track of itself
        street.parkedCarChance = 0.6f;
    });
    const Node& root = city.GetNode();
    const auto carsStanding = [&] {
        int cars = 0;
        root.Visit([&](const Node& node) { cars += node.name == ZombieStreet::carName && node.IsActive(); });
        return cars;
    };
    const auto expectInStep = [&](int turn) {
        EXPECT_EQ(city.PieceCount(), 7) << turn;
        // A piece that the city forgot but left under its root would show here, though not in
        // PieceCount.
        EXPECT_THAT(root.Children(), SizeIs(7)) << turn;
        EXPECT_EQ(std::ssize(city.Obstacles()), carsStanding()) << turn;
        // The set drops repeats, so a car registered twice makes it smaller than the list.
        std::set<const ZombieStreetObstacle*> distinct;
        for (const auto& obstacle : city.Obstacles()) distinct.insert(obstacle.Get());
        EXPECT_EQ(distinct.size(), city.Obstacles().size()) << turn;
    };

    ZombieCell origin{0, 0};
    ZombieCell direction{0, 1};
    city.Show(origin, direction, 60, 12);
    RunFrames(1);
    expectInStep(0);
    // Right, left, straight, right, right, left, ...: the run's turns as the controller makes them, an exit opened
    // at the junction ahead and then the new street shown from it.
    const int turns[] = {1, -1, 0, 1, 1, -1, 0};
    // The count starts at 1, so the first way taken is turns[1], a left; turns[0] comes up at turn
    // 7.
    for (int turn = 1; turn <= 20; ++turn) {
        const ZombieCell junction = origin + direction;
        const int way = turns[turn % std::size(turns)];
        // A quarter turn on the grid: heading {0, 1}, right gives {1, 0} and left gives {-1, 0}.
        const ZombieCell chosen = way > 0   ? ZombieCell{direction.y, -direction.x}
                                  : way < 0 ? ZombieCell{-direction.y, direction.x}
                                            : direction;
        city.OpenExit(junction, chosen);
        RunFrames(1);
        city.Show(junction, chosen, 60, 12);
        RunFrames(1);
        origin = junction;
        direction = chosen;
        expectInStep(turn);
    }
}

TEST_F(CityTest, ABlockIsRebuiltAlikeAndTurnedWithItsRootFromItsOtherEnd) {
    ZombieStreet& city = MakeCity([](ZombieStreet& street) { street.parkedCarChance = 0.7f; });
    const Node& root = city.GetNode();
    city.Show({0, 0}, {0, 1}, 60, 12);
    // The contents are copied out as values, because the block itself is destroyed before they are
    // compared.
    const std::vector<Placed> first = Contents(*PieceAt(root, "City block", {0, 0, 30}));

    // Walk away until the block is trimmed, then come back to it.
    city.Show({0, 2}, {0, 1}, 60, 12);
    RunFrames(1);
    ASSERT_FALSE(PieceAt(root, "City block", {0, 0, 30}));
    city.Show({0, 0}, {0, 1}, 60, 12);
    ExpectSameContents(Contents(*PieceAt(root, "City block", {0, 0, 30})), first);

    // Built from its far end, the same key, the same draws, the root turned about.
    city.Show({0, 3}, {0, 1}, 60, 12);
    // The block has to be gone before the city turns back, or the one already standing could be
    // kept and nothing would be built from the far end.
    RunFrames(1);
    city.Show({0, 1}, {0, -1}, 60, 12);
    const Node* reversed = PieceAt(root, "City block", {0, 0, 30});
    ASSERT_TRUE(reversed);
    EXPECT_THAT(reversed->Forward(), IsNear(Vec3{0, 0, -1}, 1e-5f));
    ExpectSameContents(Contents(*reversed), first);
}

TEST_F(CityTest, WithoutRandomSeedsEveryRunHasTheSameCity) {
    ZombieStreet& one = MakeCity();
    ZombieStreet& other = MakeCity();
    EXPECT_EQ(one.SessionSeed(), 52);
    one.Show({0, 0}, {0, 1}, 60, 12);
    other.Show({0, 0}, {0, 1}, 60, 12);
    // Both cities stand at the same place in one world, so each block is looked up under its own
    // root.
    for (const float z : {30.0f, 90.0f}) {
        ExpectSameContents(Contents(*PieceAt(one.GetNode(), "City block", {0, 0, z})),
                           Contents(*PieceAt(other.GetNode(), "City block", {0, 0, z})));
    }

    // A fresh seed has its sign bit cleared; a given one builds the same city again.
    ZombieStreet& fresh = MakeCity([](ZombieStreet& street) { street.randomizeEachRun = true; });
    EXPECT_GE(fresh.SessionSeed(), 0);
    const auto seeded = [&] {
        ZombieStreet& city = MakeCity([](ZombieStreet& street) { street.randomizeEachRun = true; });
        // Each call makes another city with randomizeEachRun on, so equal results show that the
        // seed given here replaces the drawn one.
        city.SetSessionSeed(-7);
        return city.SessionSeed();
    };
    EXPECT_EQ(seeded(), seeded());
    EXPECT_GE(seeded(), 0);
}

TEST_F(CityTest, ClampsTheBlockAndTheRoad) {
    struct Case {
        float blockLength, roadWidth, length, width;
    };
    // The length is at least 22 and the width runs from 6 to 0.6 of the length: 0.6 * 60 = 36 and
    // 0.6 * 22 = 13.2. The limit uses the clamped length: for 10 and 12 it is 13.2, so 12 stays,
    // where 0.6 * 10 would have cut it.
    for (const auto& [blockLength, roadWidth, length, width] :
         {Case{10, 12, 22, 12}, Case{60, 3, 60, 6}, Case{60, 50, 60, 36}, Case{22, 20, 22, 13.2f}, Case{5, 1, 22, 6},
          Case{80, 14, 80, 14}}) {
        ZombieStreet& city = MakeCity();
        city.Show({0, 0}, {0, 1}, blockLength, roadWidth);
        EXPECT_FLOAT_EQ(city.Length(), length) << blockLength << " " << roadWidth;
        EXPECT_NEAR(city.Width(), width, 1e-5f) << blockLength << " " << roadWidth;
        // The second junction stands one clamped length away, so the layout uses the clamped value
        // too.
        EXPECT_TRUE(PieceAt(city.GetNode(), "Crossroads", {0, 0, length}));
    }
}

TEST_F(CityTest, BlocksHoldThreeOrFourEvenLots) {
    ZombieStreet& city = MakeCity([](ZombieStreet& street) { street.streetFurniture.clear(); });
    std::map<int, int> blocksByLots;
    // Each x gives a block with another key and so other draws; 40 of them give both lot counts a
    // chance to occur.
    for (int x = 0; x < 40; ++x) {
        city.Show({x, 0}, {0, 1}, 60, 12);
        const Node* block = PieceAt(city.GetNode(), "City block", {60.0f * x, 0, 30});
        ASSERT_TRUE(block);
        std::map<int, std::vector<float>> sides;
        for (const Node* child : block->Children()) {
            // The comparison serves as the key: 0 for buildings at negative x, 1 for those at
            // positive x.
            if (child->name == "Building") sides[child->LocalPosition().x > 0].push_back(child->LocalPosition().z);
        }
        ASSERT_EQ(sides[0].size(), sides[1].size());
        const int lots = static_cast<int>(sides[0].size());
        ++blocksByLots[lots];
        const float lot = 48.0f / static_cast<float>(lots);
        for (auto& [side, places] : sides) {
            std::ranges::sort(places);
            // Places are measured from the block's middle, 24 from either end. Three lots of 16
            // give -16, 0 and 16; four lots of 12 give -18, -6, 6 and 18.
            for (int i = 0; i < lots; ++i) EXPECT_NEAR(places[i], lot * (i + 0.5f) - 24, 1e-3f);
        }
    }
    // The map is ordered by key, so this asks that both 3 and 4 occurred and no other count did;
    // how often does not matter.
    EXPECT_THAT(blocksByLots, ElementsAre(testing::Key(3), testing::Key(4)));
}

TEST_F(CityTest, WithoutFurnitureTheSideDrawsSkipItsNumbers) {
    // The draws of one side, as the block's seed gives them: lamp or tree, then a car's template and its turn.
    ZombieStreet& city = MakeCity([](ZombieStreet& street) {
        street.streetFurniture.clear();
        street.parkedCarChance = 1;
    });
    city.Show({0, 0}, {0, 1}, 60, 12);
    const Node& block = *PieceAt(city.GetNode(), "City block", {0, 0, 30});

    const ZombieCell key{0, 1};
    // The sum is unsigned so that it wraps where a signed one would overflow. Here it is 52 +
    // 19349663 = 19349715, and the side's generator starts from 19357634.
    const auto seed = static_cast<std::uint32_t>(city.SessionSeed()) + static_cast<std::uint32_t>(key.y) * 19349663u +
                      static_cast<std::uint32_t>(key.x) * 73856093u;
    Random side(static_cast<std::int32_t>(seed + 7919u));
    std::vector<std::pair<std::string, float>> expected;
    const int lots = CountKind(block, "building") / 2;
    for (int lot = 0; lot < lots; ++lot) {
        // Draws whose results are dropped must still be taken, in this order: each moves the
        // generator on, and leaving one out would shift all that follow. A lot takes six draws
        // here.
        side.Value();
        side.Index(2);
        const bool lamp = side.Value() < 0.5f;
        side.Value();
        const int car = side.Index(2);
        const float yaw = side.Value() < 0.5f ? 0 : 180;
        expected.emplace_back(lamp ? "lamp" : "tree", 0);
        expected.emplace_back(fmt::format("car {}", car), yaw);
    }
    std::vector<std::pair<std::string, float>> made;
    for (const Node* child : block.Children()) {
        const auto thing = child->Find<Made>();
        // Only the side at positive x is compared, as the generator above follows that one.
        if (!thing || child->LocalPosition().x < 0) continue;
        // A half turn may read as 180 or -180, and not quite whole. The absolute value and the
        // rounding below make it 180, so the pairs can be compared exactly.
        const float yaw = std::abs(YawOf(child->LocalRotation() * axis::forward));
        // The yaw of a lamp or tree is entered as 0 in both lists, so it is not checked.
        if (thing->kind == "lamp" || thing->kind == "tree") made.emplace_back(thing->kind, 0);
        if (thing->kind == "car") made.emplace_back(fmt::format("car {}", thing->index), std::nearbyint(yaw));
    }
    EXPECT_EQ(made, expected);
}

TEST_F(CityTest, TheSurfaceIsTheSidewalkOffBothRoadsAndNearOne) {
    ZombieStreet& city = MakeCity();
    city.Show({0, 0}, {0, 1}, 60, 12);
    struct Case {
        Vec3 point;
        float height;
    };
    for (const auto& [point, height] : {
             Case{{0, 3, 0}, 0},                          // the junction
             Case{{3, -1, 30}, 0},                        // the road
             Case{{7, 0, 7}, 0.15f},                      // a sidewalk's corner
             Case{{7, 0, 30}, 0.15f},                     // halfway along: 30 / 60 rounds to the even junction, 0
             Case{{-7, 0, -90}, 0.15f},                   // -1.5 rounds to -2
             Case{{8.29f, 0, 20}, 0.15f},                 // by the sidewalk's outer edge
             Case{{8.4f, 0, 20}, 0},                      // inside a lot
             Case{{20, 0, 20}, 0}, Case{{30, 0, 90}, 0},  // both round to even, and lie 30 m off
         }) {
        // The point's own height is ignored: 3 above the junction still gives 0. An x of 7 lies
        // between the road's edge at 6 and the sidewalk's outer edge at 8.3, so it gives 0.15,
        // while 8.4 is past that edge.
        const Vec3 on = city.OnSurface(point);
        EXPECT_THAT(on, IsNear(Vec3{point.x, height, point.z}, 1e-6f)) << point.x << " " << point.z;
    }
}

TEST_F(CityTest, AFreePositionLeavesTheNearestSideOfACar) {
    ZombieStreet& city = MakeCity();
    Node& car = Car(city, {0, 0, 0}, {2, 1.5f, 4});
    EXPECT_THAT(city.Obstacles(), SizeIs(1));
    // Padded by the radius and 8 cm, each side 1 cm beyond.
    EXPECT_THAT(city.FreePosition({0.5f, 2, 0}, 0.3f), IsNear(Vec3{1.39f, 0, 0}, 1e-5f));
    // The padded half length is 2 + 0.3 + 0.08 = 2.38, so the end is 0.38 away and the nearer side
    // 1.18. The point leaves by the end, at 2.39, and keeps its x.
    EXPECT_THAT(city.FreePosition({-0.2f, 0, 2}, 0.3f), IsNear(Vec3{-0.2f, 0, 2.39f}, 1e-5f));
    // The padded side lies at 1.38, so a point at 3 is already free and stays as it is.
    EXPECT_THAT(city.FreePosition({3, 0, 0}, 0.3f), IsNear(Vec3{3, 0, 0}, 1e-6f));
    // On a sidewalk corner it lands on the sidewalk.
    Car(city, {7.5f, 0, 10}, {1, 1, 1});
    // The near side is 7.5 - 0.5 - 0.1 - 0.08 = 6.82, and 0.01 beyond it is 6.81. That lies
    // between 6 and 8.3, so the height becomes 0.15.
    EXPECT_THAT(city.FreePosition({7.4f, 0, 10}, 0.1f), IsNear(Vec3{6.81f, 0.15f, 10}, 1e-5f));

    // Turned a quarter, its footprint is turned with it.
    car.SetRotation(Euler(0, 90, 0));
    // Now x has the half length and z the half width: the way out along z is 1.38 - 0.2 = 1.18
    // against 1.88 along x.
    EXPECT_THAT(city.FreePosition({0.5f, 0, 0.2f}, 0.3f), IsNear(Vec3{0.5f, 0, 1.39f}, 1e-5f));

    // A car switched off is no longer counted.
    car.SetActive(false);
    // Two cars were registered; the one left is the small one on the sidewalk.
    EXPECT_THAT(city.Obstacles(), SizeIs(1));
    EXPECT_THAT(city.FreePosition({0.5f, 0, 0}, 0.3f), IsNear(Vec3{0.5f, 0, 0}, 1e-6f));
}

TEST_F(CityTest, BetweenTwoTouchingCarsEightPassesSettleOnTheLastPlace) {
    ZombieStreet& city = MakeCity();
    Car(city, {0, 0, 0}, {2, 1.5f, 4});
    // The padded cars cover x from -1.38 to 1.38 and from 0.62 to 3.38. From 0.9 the first pushes
    // to 1.39, which lies in the second; that pushes to 2 - 1.39 = 0.61, back in the first.
    // Further passes repeat these two places.
    Car(city, {2, 0, 0}, {2, 1.5f, 4});
    // Pushed out of the one into the other and back, it ends where the last pass left it, inside the first.
    EXPECT_THAT(city.FreePosition({0.9f, 0, 0}, 0.3f), IsNear(Vec3{0.61f, 0, 0}, 1e-5f));
}

TEST_F(CityTest, ObstaclesFollowTheirCarsAndTheSkylineTheViewer) {
    ZombieStreet& city = MakeCity([](ZombieStreet& street) { street.parkedCarChance = 1; });
    city.Show({0, 0}, {0, 1}, 60, 12);
    const std::size_t cars = city.Obstacles().size();
    ASSERT_GT(cars, 0u);
    for (const auto& obstacle : city.Obstacles()) {
        EXPECT_EQ(obstacle->GetNode().name, ZombieStreet::carName);
        EXPECT_EQ(obstacle->box->GetNode().Id(), obstacle->GetNode().Id());
        const Bounds footprint = obstacle->Footprint(0);
        const Vec3 size = footprint.Size();
        // The smaller side is taken because a car's width lies along x on a street running along
        // z, and along z on one running along x. The fitted cars are 1.84 or 1.85 wide.
        EXPECT_NEAR(std::min(size.x, size.z), 1.85f, 0.05f) << "the length runs along the street";
    }
    city.Show({0, 1}, {1, 0}, 60, 12);
    RunFrames(1);
    int standing = 0;
    city.GetNode().Visit([&](const Node& node) { standing += node.name == ZombieStreet::carName; });
    // After the turn the cars of dropped pieces must have left the list along with their nodes,
    // and those of new pieces joined it.
    EXPECT_EQ(std::ssize(city.Obstacles()), standing);

    Node& skyline = world.Instantiate("Skyline", [](Node&) {});
    Node& viewer = world.Instantiate("Viewer", [](Node&) {}, {10, 2, 50});
    city.skyline = skyline;
    city.viewer = viewer;
    RunFrames(1);
    // The skyline moves with 0.88 of the viewer's position on every axis: 0.88 * 10 = 8.8, 0.88 *
    // 2 = 1.76 and 0.88 * 50 = 44.
    EXPECT_THAT(skyline.Position(), IsNear(Vec3{8.8f, 1.76f, 44}, 1e-4f));
}

}  // namespace
}  // namespace zombie_city_testing

namespace zombie_city_testing {
namespace {

/// A city stored with one junction built ahead of time, a car on it, for the parameters given.
class PrebuiltCityTest : public CityTest {
protected:
    // Everything is set while the street is being configured, so the piece and the values it was
    // built for are in place when the city wakes. MakeCity fills in the templates first, which the
    // palette below relies on.
    ZombieStreet& MakePrebuilt(bool randomize) {
        return MakeCity([&](ZombieStreet& street) {
            Node& junction = street.GetNode().AddChild("Crossroads");
            // The name carries a suffix after carName, so the car has to be recognized by more
            // than an exact match.
            junction.Instantiate(std::string(ZombieStreet::carName) + "(Clone)", Thing("car", {1.85f, 1.4f, 4.6f}),
                                 {3, 0, 0});
            street.preview = {{.key = {0, 0}, .piece = junction, .junction = true}};
            // These values record what the piece was built for. They match a city shown with 60
            // and 12 and the fixed seed 52; a difference in one of them, as in the width below,
            // makes the piece stale.
            street.previewLength = 60;
            street.previewWidth = 12;
            street.previewSeed = 52;
            street.previewLotLength = street.lotLength;
            street.previewSidewalkWidth = street.sidewalkWidth;
            street.previewCarChance = street.parkedCarChance;
            street.previewPalette = street.Palette();
            street.randomizeEachRun = randomize;
        });
    }
};

TEST_F(PrebuiltCityTest, KeepsPiecesBuiltForTheSameCityAndDiscardsTheRest) {
    ZombieStreet& city = MakePrebuilt(false);
    // A handle turns false once its node is destroyed, so it can be tested after Show, where a
    // plain reference could dangle.
    const Handle<Node> prebuilt = city.GetNode().Children().front();
    EXPECT_THAT(city.Obstacles(), SizeIs(1)) << "its car is made an obstacle";
    city.Show({0, 0}, {0, 1}, 60, 12);
    EXPECT_EQ(city.PieceCount(), 7);
    EXPECT_TRUE(prebuilt);
    // Three and not four: the prebuilt junction takes the place of the one Show would have built
    // at the origin.
    EXPECT_THAT(Named(city.GetNode(), "Crossroads"), SizeIs(3));

    ZombieStreet& wider = MakePrebuilt(false);
    const Handle<Node> stale = wider.GetNode().Children().front();
    // The width of 14 differs from the recorded 12, so the junction is built anew although its key
    // is the same.
    wider.Show({0, 0}, {0, 1}, 60, 14);
    RunFrames(1);
    EXPECT_FALSE(stale);
    EXPECT_EQ(wider.PieceCount(), 7);
    EXPECT_THAT(wider.GetNode().Children(), SizeIs(7));

    ZombieStreet& fresh = MakePrebuilt(true);
    // Show is not called here, so nothing replaces the discarded piece and both the root and the
    // obstacle list end up empty.
    RunFrames(1);
    EXPECT_THAT(fresh.GetNode().Children(), testing::IsEmpty()) << "a fresh seed discards them on waking";
    EXPECT_THAT(fresh.Obstacles(), testing::IsEmpty());
}

}  // namespace
}  // namespace zombie_city_testing
