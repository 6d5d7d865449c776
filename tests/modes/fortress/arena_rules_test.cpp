#include <set>

#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "modes/fortress/animal.h"
#include "modes/fortress/animal_creator.h"
#include "modes/fortress/circle_spawner.h"
#include "modes/fortress/create_effective_objects.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/spawner_manager.h"
#include "support/world_test.h"

namespace {

using enum GameDifficultyType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PathNetworkTest : public WorldTest {
protected:
    Handle<Fortress> AddFortress(Vec3 position, bool isEnd = false) {
        auto& fortress = network.GetNode().AddChild("Fortress", position).Add<Fortress>();
        fortress.isEndPoint = isEnd;
        return fortress;
    }

    Handle<EnemySpawner> AddSpawner(Vec3 position) {
        Node& node = network.GetNode().AddChild("Spawner", position);
        auto& spawner = node.Add<EnemySpawner>();
        spawner.pathPoint = node.Add<PathPoint>();
        spawner.pathPoint->t = node;
        return spawner;
    }

    FortressPathNetworkBuilder& network = SpawnWith<FortressPathNetworkBuilder>();
};

TEST_F(PathNetworkTest, AFortressLinksToThoseAheadAndWithinReach) {
    const auto from = AddFortress({0, 0, 30});
    const auto atReach = AddFortress({0, 0, 25});
    const auto atAngle = AddFortress({3, 0, 27});
    const auto end = AddFortress({0, 0, 15}, true);
    AddFortress({0, 0, 24});
    AddFortress({3.2f, 0, 27});
    AddFortress({0, 0, 33});
    AddFortress({0, 0, 12});
    AddFortress({0, 0, 28})->SetEnabled(false);
    AddFortress({0, 0, 27})->GetNode().SetActive(false);

    network.BuildPathNetwork();

    EXPECT_THAT(from->NextFortresses(), ElementsAre(atReach, atAngle, end));
    EXPECT_THAT(end->NextFortresses(), IsEmpty());
}

TEST_F(PathNetworkTest, WithNothingInReachItFallsBackToAheadThenToNearerTheCentreThenToAnEnd) {
    const auto from = AddFortress({0, 0, 50});
    const auto end = AddFortress({0, 0, 90}, true);
    const auto aside = AddFortress({9, 0, 48});
    const auto ahead = AddFortress({0, 0, 5});

    for (const auto& expected : {ahead, aside, end}) {
        network.BuildPathNetwork();
        EXPECT_THAT(from->NextFortresses(), ElementsAre(expected));
        expected->GetNode().SetActive(false);
    }
    network.BuildPathNetwork();
    EXPECT_FALSE(from->GetNextFortress());
}

TEST_F(PathNetworkTest, ASpawnerWithNoLinkStillHasAFortressForItsEnemies) {
    const auto spawner = AddSpawner({0, 0, 60});
    const auto end = AddFortress({0, 0, 65}, true);
    AddFortress({0, 0, 62});
    const auto inner = AddFortress({20, 0, 50});

    for (const auto& expected : {inner, end}) {
        network.BuildPathNetwork();
        EXPECT_THAT(spawner->NextFortresses(), IsEmpty());
        EXPECT_EQ(spawner->GetNextFortress(), expected);
        expected->GetNode().SetActive(false);
    }
}

TEST_F(PathNetworkTest, CoverPointsNeverRepeatAndBlockedShotsLandOnTheirHitPoints) {
    const auto fortress = AddFortress({0, 0, 20});
    for (const float x : {1, 2, 3}) {
        Node& place = fortress->GetNode().AddChild("Cover", {x, 0, 1});
        place.Add<PathPoint>().t = place;
    }
    fortress->FixPathPoints();
    fortress->hitPointT = {fortress->GetNode().AddChild("Hit", {1, 1, 0})};

    const auto& points = fortress->pathPoints;
    Handle<PathPoint> last = points[0];
    for (int i = 0; i < 50; ++i) {
        const auto picked = fortress->GetPathPoint();
        EXPECT_NE(picked, std::exchange(last, picked));
    }
    EXPECT_EQ(fortress->GetHitPosition(points[0]), Vec3(1, 1, 20));
    EXPECT_EQ(fortress->GetHitPosition(points[2]), Vec3(3, 0, 21));
    EXPECT_EQ(fortress->GetHitPosition({}), Vec3(0, 0, 20));
}

class WavesTest : public PathNetworkTest {
protected:
    struct Arrival {
        std::string name;
        float x;
        double time;
    };

    WavesTest() {
        for (const char* name : {"Weak", "Hard"}) {
            const auto note = [this](Node& node) { arrivals.push_back({node.name, node.Position().x, Time().Now()}); };
            prefabs.Add(name, note, Pooling::Off);
        }
        waves.prefab = &prefabs;
        waves.weakEnemies = {"Weak"};
        waves.n60spawners = {AddSpawner({0, 0, 60})};
        waves.minMaxN60Delays = {{1, 1}};
    }

    void Start(GameDifficultyType difficulty = Easy) {
        waves.Initialize(difficulty);
        waves.StartGame();
    }
    double GapBefore(std::size_t arrival) const { return arrivals.at(arrival).time - arrivals.at(arrival - 1).time; }

    PrefabsSO prefabs;
    SpawnerManager& waves = SpawnWith<SpawnerManager>();
    std::vector<Arrival> arrivals;
};

TEST_F(WavesTest, DelaysFollowTheRowsAndShrinkWithUpgradesAndThenWithTime) {
    IntSO bought("Bought", 50);
    IntSO damaged("Damaged", -20);
    waves.updates = {&bought, &damaged, nullptr};
    waves.minMaxN60Delays = {{20, 20}, {100, 100}};
    waves.delayDecreasePercentOverMinute = 20;
    Start();
    waves.StartGame();
    RunFor(170);

    ASSERT_THAT(arrivals, SizeIs(4));
    EXPECT_NEAR(GapBefore(1), 18, 0.05);
    EXPECT_NEAR(GapBefore(2), 90, 0.05);
    EXPECT_NEAR(GapBefore(3), 60, 0.05);  // a minute and a half into the last row

    waves.StopAll();
    RunFor(100);
    EXPECT_THAT(arrivals, SizeIs(4));
}

TEST_F(WavesTest, EachPassUsesEverySpawnerOfTheSectorOnceAndOnlyItsEndsStand) {
    for (const float x : {1, 2, 3, 4}) waves.n120spawners.push_back(AddSpawner({x, 0, 60}));
    waves.n120spawners.push_back(waves.n120spawners.front());
    waves.minMaxN120Delays = {{0.2f, 0.1f}};
    waves.n360Ends = {AddFortress({0, 0, 10}, true), AddFortress({0, 0, -10}, true)};
    waves.n120Ends = {waves.n360Ends[0]};
    Start(Normal);
    RunFor(3);

    for (int pass = 0; pass < 3; ++pass) {
        std::set<float> used;
        for (int i = 0; i < 4; ++i) used.insert(arrivals.at(4 * pass + i).x);
        EXPECT_THAT(used, ElementsAre(1, 2, 3, 4));
    }
    EXPECT_TRUE(waves.n360Ends[0]->GetNode().IsActive());
    EXPECT_FALSE(waves.n360Ends[1]->GetNode().IsActive());
}

TEST_F(WavesTest, StrongerGroupsTakeOverWithTimeAndLengthenTheDelayAfterThem) {
    waves.hardEnemies = {"Hard"};
    waves.hardPercent = -5;
    waves.hardPercentAdderPerSecond = 1;
    waves.weakPercentAdderPerSecond = -6;
    waves.delayDecreasePercentOverMinute = 0;
    Start();
    RunFor(20);

    for (const Arrival& arrival : arrivals) {
        if (arrival.time < 5 || arrival.time > 10) EXPECT_EQ(arrival.name, arrival.time < 5 ? "Weak" : "Hard");
    }
    EXPECT_NEAR(GapBefore(arrivals.size() - 1), 1.2, 0.03);
}

TEST(PickGroupTest, NeverFallsOnAGroupWithoutWeight) {
    const auto pick = [](std::array<float, 3> weights, float draw) { return SpawnerManager::PickGroup(weights, draw); };
    EXPECT_EQ(pick({60, 30, 10}, 0.59f), 0u);
    EXPECT_EQ(pick({60, 30, 10}, 0.61f), 1u);
    EXPECT_EQ(pick({60, 30, 10}, 1), 2u);
    EXPECT_EQ(pick({60, 30, 0}, 1), 1u);
    EXPECT_EQ(pick({60, 0, 0}, 1), 0u);
    EXPECT_EQ(pick({0, 30, 10}, 0), 1u);
    EXPECT_EQ(pick({0, 0, 0}, 0.5f), std::nullopt);
}

class ArenaGenerationTest : public WorldTest {
protected:
    ArenaGenerationTest() {
        prefabs.Add(
            "Wall", [](Node& node) { node.Add<Fortress>().ExplosivePoints = {node.AddChild("Point")}; }, Pooling::On);
        prefabs.Add("Tree", [](Node&) {}, Pooling::Off);
        prefabs.Add("Barrel", [this](Node& node) { node.Add<ExplosiveBarrel>().prefab = &prefabs; }, Pooling::On);
        generator.prefab = placer.prefab = &prefabs;
        generator.holderPrefab = [](Node&) {};
        generator.fortressPrefabs = {"", "Wall"};
        generator.environmentPrefabs = {"Tree"};
        placer.fortressHolder = generator;
        placer.explosiveBarrel = "Barrel";
    }

    void Generate(GameDifficultyType difficulty) {
        generator.CreateHolders();
        generator.InitializeFortresses(difficulty);
        RunFrames(1);
    }

    std::vector<Handle<ExplosiveBarrel>> WholeBarrels() {
        auto barrels = world.FindAll<ExplosiveBarrel>();
        std::erase_if(barrels, [](const auto& barrel) { return !barrel->CanBeHit(); });
        return barrels;
    }

    PrefabsSO prefabs;
    CreateFortressHolders& generator = SpawnWith<CreateFortressHolders>();
    CreateEffectiveObjects& placer = SpawnWith<CreateEffectiveObjects>();
};

TEST_F(ArenaGenerationTest, EachDifficultyFillsItsShareOfASpacedRingWithinItsSector) {
    const std::tuple<GameDifficultyType, float, int, int> cases[] = {
        {Expert, 180, 50, 35}, {Easy, 30, 80, 20}, {Normal, 60, 70, 25}, {Hard, 90, 60, 30}};
    for (const auto& [difficulty, halfAngle, wallShare, treeShare] : cases) {
        Generate(difficulty);

        int inSector = 0;
        const auto holders = generator.GetNode().Children();
        ASSERT_THAT(holders, SizeIs(100));
        for (const Node* holder : holders) {
            EXPECT_NEAR(Length(holder->Position()), 60, 40);
            const auto isClose = [&](const Node* other) {
                return Distance(other->Position(), holder->Position()) < 10;
            };
            EXPECT_EQ(std::ranges::count_if(holders, isClose), 1);
            inSector += std::abs(YawOf(holder->Position())) < halfAngle;
        }

        const auto walls = world.FindAll<Fortress>();
        for (const auto& wall : walls) {
            EXPECT_LT(std::abs(YawOf(wall->GetNode().Position())), halfAngle);
            EXPECT_THAT(wall->GetNode().Forward(), IsNear(Normalized(wall->GetNode().Position()), 1e-4f));
        }
        EXPECT_EQ(std::ssize(walls), RoundToInt(inSector * wallShare / 100.0));
        EXPECT_EQ(std::ssize(generator.SpawnedObjects()) - std::ssize(walls), RoundToInt(inSector * treeShare / 100.0));
    }
}

TEST_F(ArenaGenerationTest, EveryBarrelThatBlowsUpIsReplacedOnAFreePointAndLaterReused) {
    generator.NumberOfHolders = 6;
    Generate(Expert);
    placer.explosiveBarrelNumber = 10;
    placer.Initialize();
    placer.Initialize();

    std::set<const ExplosiveBarrel*> everSeen;
    for (int i = 0; i < 6; ++i) {
        std::set<const Node*> points;
        for (const auto& barrel : WholeBarrels()) {
            points.insert(barrel->GetNode().Parent());
            everSeen.insert(barrel.Get());
        }
        ASSERT_THAT(WholeBarrels(), SizeIs(3));
        ASSERT_THAT(points, SizeIs(3));

        const auto barrel = WholeBarrels()[i % 3];
        barrel->ReceiveSniperHit(0);
        barrel->ReceiveSniperHit(0);
        RunFor(5.1);
    }
    EXPECT_THAT(everSeen, SizeIs(4));
}

TEST_F(ArenaGenerationTest, ABarrelTemplateWithoutTheComponentIsReportedOnce) {
    Generate(Easy);
    placer.explosiveBarrel = "Tree";
    placer.explosiveBarrelNumber = 3;
    placer.Initialize();
    EXPECT_THAT(TakeErrors(), ElementsAre("'Tree' needs an ExplosiveBarrel component."));
}

TEST_F(ArenaGenerationTest, TheCircleToolStandsCopiesFacingItAndMovesThemNoFurtherThanItself) {
    auto& tool = SpawnWith<CircleSpawner>();
    tool.prefabToSpawn = [](Node&) {};
    tool.numberOfObjects = 4;
    tool.SpawnInCircle();
    tool.SpawnInCircle();

    ASSERT_THAT(tool.GetNode().Children(), SizeIs(4));
    const Node& second = tool.GetNode().GetChild("Object_1");
    EXPECT_THAT(second.Forward(), IsNear(-axis::forward, 1e-4f));
    for (const auto& [move, z] : {std::pair{-2.0f, 7.0f}, {3.0f, 4.0f}, {9.0f, 0.0f}}) {
        tool.moveDistance = move;
        tool.MoveObjects();
        EXPECT_THAT(second.Position(), IsNear(Vec3{0, 0, z}, 1e-4f));
    }
}

class AnimalsTest : public WorldTest {
protected:
    AnimalsTest() {
        prefabs.Add("Goat", [](Node& node) { node.Add<Animal>(); }, Pooling::On);
        creator.prefab = &prefabs;
        creator.animalPrefabNames = {"Goat"};
    }

    PrefabsSO prefabs;
    AnimalCreator& creator = SpawnWith<AnimalCreator>();
};

TEST_F(AnimalsTest, EachCallReplacesTheHerdWithOneInTheSector) {
    creator.minMaxN120Animals = {7, 4};
    std::set<std::size_t> counts;
    for (int i = 0; i < 40; ++i) {
        creator.Initialize(Normal);
        const auto animals = world.FindAll<Animal>();
        counts.insert(animals.size());
        for (const auto& animal : animals) {
            EXPECT_NEAR(Length(animal->GetNode().Position()), 7.5f, 4.5f);
            EXPECT_LE(std::abs(YawOf(animal->GetNode().Position())), 60);
        }
    }
    EXPECT_THAT(counts, ElementsAre(4, 5, 6, 7));
}

TEST_F(AnimalsTest, AnAnimalWalksIntoViewKeepsToItAndStandsWhenNoGroundShows) {
    Camera& camera = SpawnWith<Camera>();
    camera.GetNode().SetPose({0, 15, -9}, Euler(40, 0, 0));
    const Node& goat = prefabs.GetPrefab("Goat").Create({-25, 0, -20});
    const auto inView = [&] {
        const Vec3 spot = camera.WorldToViewportPoint(goat.Position());
        return spot.z > 0 && Rect{Vec2{0.079f}, Vec2{0.921f}}.Contains(spot);
    };
    ASSERT_TRUE(RunUntil(inView));
    RunFor(0.1);

    float walked = 0;
    for (int i = 0; i < 1800; ++i) {
        const Vec3 before = goat.Position();
        RunFrames(1);
        walked += Distance(before, goat.Position());
        ASSERT_TRUE(inView());
    }
    EXPECT_GT(walked, 30);
    EXPECT_EQ(goat.Position().y, 0);

    camera.GetNode().SetRotation(Euler(-60, 0, 0));
    const Vec3 left = goat.Position();
    RunFor(3);
    EXPECT_EQ(goat.Position(), left);
}

}  // namespace
