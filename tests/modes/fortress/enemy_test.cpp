#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "content/fortress/arena/field_templates.h"
#include "content/layers.h"
#include "content/scenes/scenes.h"
#include "content/screens/play_hud.h"
#include "engine/navigation/nav_graph.h"
#include "engine/render/camera.h"
#include "modes/fortress/character_die.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
#include "support/world_test.h"

namespace {

using Mover = EnemyPathfindingMoverFortress;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// The game's own soldiers on bare ground, in a round that never starts by itself. Their shots are only noted.
class EnemyTest : public WorldTest {
protected:
    EnemyTest() {
        RegisterContent(world);
        Data().prefabs.Add("Noted Shot", [this](Node&) { shots.push_back(Time().Now()); }, Pooling::Off);
        LoadScene([this](Node& scene) { BuildRound(scene); });
        EXPECT_TRUE(RunUntil([] { return NavGraph::Instance->IsScanned(); }));
    }

    void BuildRound(Node& scene) {
        Node& ground = scene.AddChild("Ground");
        ground.layer = layers::ground;
        AddBoxCollider(ground, {120, 2, 120}, {0, -1, 0});
        scene.AddChild("Camera", {0, 15, -9}, Euler(35, 0, 0)).Add<Camera>();
        AddFortressHud(scene);

        Node& round = scene.AddChild("Round");
        round.Add<ScoreSystem>();
        auto& manager = round.Add<GameplayManager>();
        manager.SetEnabled(false);
        manager.prefab = &Data().prefabs;
        manager.heroT = round;
        manager.dailyTaskEntity = &tasks;

        auto& graph = round.Add<NavGraph>();
        graph.bounds = Bounds::Around({0, 0, 30}, {38, 8, 57});
        graph.groundLayers = LayerMask::Of(layers::ground);
        graph.obstacleLayers = LayerMask::Of(layers::obstacle);
        world.scenes.Loaded.Subscribe(graph, [&graph](const std::string&) { graph.StartRoutine(graph.Scan()); });
    }

    Node& AddEnemy(Vec3 position) {
        Node& enemy = Data().prefabs.GetPrefab(enemies::weak).Create(position);
        enemy.Get<CharacterShoot>().shootBulletPrefabName = "Noted Shot";
        enemy.Get<CharacterShoot>().warningTime = 1;
        return enemy;
    }

    /// With one cover point, on the fortress's own node.
    Fortress& AddCover(Vec3 position, Handle<Fortress> next = {}) {
        Node& node = world.CreateNode("Cover", position);
        node.SetRotation(Euler(0, 180, 0));
        node.Add<PathPoint>().t = node;
        auto& fortress = node.Add<Fortress>();
        fortress.FixPathPoints();
        if (next) fortress.SetNextFortresses({next});
        return fortress;
    }

    Mover& Send(Vec3 from, Fortress& to, int covers = 100) {
        auto& mover = AddEnemy(from).Get<Mover>();
        mover.minMaxCoverToShoot = {covers, covers};
        mover.Initialize(to);
        return mover;
    }

    static float Gap(const Component& a, const Component& b) {
        return Distance(a.GetNode().Position(), b.GetNode().Position());
    }

    DailyTaskSO tasks{"Test"};
    std::vector<double> shots;
};

TEST_F(EnemyTest, RunsFromCoverToCoverAndCanBeHitOnlyWhileRunningOrShooting) {
    Fortress& end = AddCover({0, 0, 10});
    end.isEndPoint = true;
    Fortress& bare = AddCover({9, 0, 15}, end);
    bare.pathPoints.clear();
    Fortress& first = AddCover({5, 0, 20}, bare);
    Mover& mover = Send({0, 0, 30}, first);
    EXPECT_TRUE(mover.CanBeHit());

    ASSERT_TRUE(RunUntil([&] { return mover.IsTakingCover(); }, 6));
    EXPECT_LT(Gap(mover, first), 0.3f);
    EXPECT_THAT(mover.GetNode().Forward(), IsNear(-axis::forward, 1e-3f));
    EXPECT_FALSE(mover.CanBeHit());

    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 10));
    EXPECT_LT(Gap(mover, end), 0.3f);
    EXPECT_TRUE(mover.CanBeHit());

    mover.StopForGameEnd();
    RunFor(3);
    EXPECT_FALSE(mover.CanBeHit());
    EXPECT_THAT(shots, SizeIs(1));
}

TEST_F(EnemyTest, ShootsFromTheLastOfHisCountedCoversWithoutCrouching) {
    Fortress& second = AddCover({0, 0, 20}, AddCover({0, 0, 10}));
    Mover& mover = Send({0, 0, 30}, AddCover({0, 0, 25}, second), 2);

    ASSERT_TRUE(RunUntil([&] { return mover.shoot->IsShooting(); }));
    EXPECT_LT(Gap(mover, second), 0.3f);
    EXPECT_FALSE(mover.IsTakingCover());
}

TEST_F(EnemyTest, ACrowdBoundForOneCoverPointSettlesRoundIt) {
    Fortress& cover = AddCover({0, 0, 20});
    std::vector<Mover*> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back(&Send({2.0f * i - 5, 0, 30}, cover));
        RunFor(i < 3 ? 0.1 : 3);
    }

    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(crowd, &Mover::IsTakingCover); }, 12));
    for (const Mover* mover : crowd) {
        EXPECT_LT(Gap(*mover, cover), 4.5f);  // the last give up behind those who stopped short of it
        EXPECT_EQ(std::ranges::count_if(crowd, [&](const Mover* other) { return Gap(*mover, *other) < 0.7f; }), 1);
    }
}

TEST_F(EnemyTest, ACrowdAtTwoCoverPointsFindsThemTakenAsAScanOfEveryEnemyWould) {
    const auto scan = [](const Mover& asker) {
        const Node& point = *asker.TargetPoint()->t;
        return std::ranges::any_of(Mover::ActiveMovers(), [&](const Mover* other) {
            return other != &asker && other->IsStoppedOrStopping() && !other->IsDead() &&
                   (other->TargetPoint() == asker.TargetPoint() ||
                    Length(Flattened(other->GetNode().Position() - point.Position())) <= asker.coverAcceptanceRadius);
        });
    };
    int taken = 0;
    int free = 0;
    int differ = 0;
    const auto compare = [&] {
        for (const Mover* mover : Mover::ActiveMovers()) {
            if (mover->IsDead() || !mover->TargetPoint()) continue;
            const bool answer = mover->IsTargetPointOccupiedByOtherEnemy();
            (answer ? taken : free) += 1;
            differ += answer != scan(*mover);
        }
        return false;
    };

    // Those bound for the second point find it taken by those who settled round the first, close beside it.
    Fortress& first = AddCover({0, 0, 20});
    Fortress& second = AddCover({1, 0, 20});
    for (int i = 0; i < 24; ++i) Send({0.6f * (i % 12) - 3, 0, i < 12 ? 30.0f : 32.0f}, first);
    (void)RunUntil(compare, 6);
    for (int i = 0; i < 16; ++i) Send({0.6f * (i % 8) - 2, 0, i < 8 ? 34.0f : 36.0f}, second);
    (void)RunUntil(compare, 8);

    EXPECT_EQ(differ, 0);
    EXPECT_GT(taken, 1000);
    EXPECT_GT(free, 100);
}

TEST_F(EnemyTest, SettlesBesideACoverPointThatHeCannotReach) {
    Fortress& cover = AddCover({0, 0, 20});
    cover.GetNode().layer = layers::obstacle;
    AddBoxCollider(cover.GetNode(), Vec3{1.2f});
    NavGraph::Instance->StartRoutine(NavGraph::Instance->Scan());
    RunFor(0.5);

    Mover& mover = Send({0, 0, 25}, cover);
    ASSERT_TRUE(RunUntil([&] { return mover.IsTakingCover(); }, 10));
    EXPECT_LT(Gap(mover, cover), 1.5f);
}

TEST_F(EnemyTest, ATemplateWithoutItsAgentOrACoverPointWithoutItsPlaceIsReportedAndLeftStanding) {
    Mover& agentless = AddEnemy({0, 0, 30}).Get<Mover>();
    agentless.ai = {};
    agentless.Initialize(AddCover({0, 0, 20}));

    Fortress& misplaced = AddCover({0, 0, 20});
    misplaced.pathPoints.front()->t = {};
    Mover& lost = Send({5, 0, 30}, misplaced);
    RunFor(1);

    EXPECT_THAT(log.warnings,
                IsSupersetOf({"EnemyPathfindingMoverFortress on 'Weak Enemy' needs a NavAgent and an Animator.",
                              "A cover point of 'Cover' has no transform."}));
    EXPECT_EQ(agentless.GetNode().Position(), Vec3(0, 0, 30));
    EXPECT_LT(Distance(lost.GetNode().Position(), {5, 0, 30}), 0.1f);
    agentless.StopForGameEnd();
    agentless.ReceiveSniperHit(1);
    EXPECT_TRUE(agentless.IsDead());
    RunFrames(2);
}

TEST_F(EnemyTest, ADeathScoresOnceThrowsTheBodyAwayFromTheHeroAndFadesIt) {
    Mover& mover = Send({0, 0, 30}, AddCover({0, 0, 10}));
    const auto gun = mover.GetNode().Get<CharacterModel>().gun;
    RunFor(0.5);
    const Vec3 stood = mover.GetNode().Position();

    mover.ReceiveSniperHit(0.5f);
    EXPECT_TRUE(mover.CanBeHit());
    mover.ReceiveSniperHit(0.5f);
    mover.ReceiveSniperHit(1);
    mover.Initialize(AddCover({0, 0, 10}));
    EXPECT_EQ(ScoreSystem::instance->Score(), 10);
    EXPECT_FALSE(mover.CanBeHit());
    EXPECT_EQ(gun->t->Parent(), &mover.GetNode());
    EXPECT_GT(gun->rb->Velocity().y, 3);

    RunFor(2);
    EXPECT_EQ(mover.GetNode().Position(), stood);
    EXPECT_GT(mover.hitPoint->Position().z, stood.z + 1);
    EXPECT_NEAR(mover.hitPoint->Position().y, 0.3f, 0.25f);
    const Handle<Node> body = mover.GetNode();
    EXPECT_TRUE(RunUntil([&] { return !body; }, 2));
}

TEST_F(EnemyTest, AKillCountsForTheTasksOfItsDistanceAndOfAnInterruptedWarning) {
    const FortressTags& tags = Data().fortress.tags;
    const TaskTypeSO* counted[] = {&tags.farKill, &tags.closeKill, &tags.shooterKill};
    for (int i = 0; i < 3; ++i) {
        tasks.allTasks.push_back({.name = std::to_string(i),
                                  .difficulty = static_cast<TaskDifficultyType>(i),
                                  .conditions = {&tags.kill, counted[i]},
                                  .numberNeedMinMax = {9, 9}});
    }
    tasks.GenerateNewTasksForToday();
    Data().settings.symbols.SetValue(1);

    for (const float distance : {45, 41, 40, 30, 25}) AddEnemy({0, 0, distance}).Get<Mover>().ReceiveSniperHit(1);
    for (const float distance : {31, 33, 35}) {
        Node& shooter = AddEnemy({0, 0, distance});
        shooter.Get<CharacterShoot>().StartShoot();
        RunFor(0.5);
        shooter.Get<Mover>().ReceiveSniperHit(1);
    }
    RunFor(2);

    const auto progress = [this](int slot) { return tasks.GetTask(slot)->currentNumber; };
    EXPECT_THAT((std::array{progress(0), progress(1), progress(2)}), ElementsAre(2, 1, 3));
    EXPECT_THAT(shots, IsEmpty());
}

TEST_F(EnemyTest, ShootersKeepTheirOwnPaceWhoeverTakesOverTheirMarker) {
    for (const int symbols : {0, 1}) {
        Data().settings.symbols.SetValue(symbols);
        auto& first = AddEnemy({0, 0, 20}).Get<CharacterShoot>();
        auto& second = AddEnemy({3, 0, 20}).Get<CharacterShoot>();
        first.StartShoot();
        first.StartShoot();
        const auto markers = [this] { return std::ssize(world.FindAll<UIIndicatorEnemyShoot>()); };
        EXPECT_EQ(markers(), symbols);

        // The second starts the moment that the first's marker is back in the pool.
        RunFor(0.5);
        ASSERT_TRUE(RunUntil([&] { return markers() == 0; }));
        second.warningTime = 10;
        second.StartShoot();
        RunFor(symbols ? 2.3 : 2.8);
        EXPECT_THAT(std::exchange(shots, {}), SizeIs(3));

        first.StopShoot();
        EXPECT_EQ(markers(), symbols);
        second.StopShoot();
    }
}

TEST_F(EnemyTest, ABarrelKillsAndThrowsTheLivingWithinItsRadiusOnly) {
    auto& barrel = Data().prefabs.GetPrefab(field::barrel).Create({0, 0, 20}).Get<ExplosiveBarrel>();
    barrel.damageRadius = 5;
    const auto released = CountRaises(barrel.Released);
    Node& beside = AddEnemy({3, 0, 20});
    AddSphereCollider(beside, 1);
    Node& newcomer = AddEnemy({0, 0, 17});
    Node& beyond = AddEnemy({-6, 0, 20});
    Node& corpse = AddEnemy({0, 0, 22});
    corpse.Get<CharacterDie>().Die(true, false, {});

    barrel.Explode();
    barrel.Explode();
    RunFrames(1);

    EXPECT_EQ(*released, 1);
    EXPECT_EQ(ScoreSystem::instance->Score(), 30);
    EXPECT_GT(beside.Get<CharacterDie>().forceRB->Velocity().x, 1);
    EXPECT_LT(newcomer.Get<CharacterDie>().forceRB->Velocity().z, -1);
    EXPECT_LT(Length(corpse.Get<CharacterDie>().forceRB->Velocity()), 0.5f);
    EXPECT_FALSE(beyond.Get<Mover>().IsDead());
}

TEST_F(EnemyTest, HitParticlesFollowTheViolenceSetting) {
    auto& health = AddEnemy({0, 0, 20}).Get<CharacterHealth>();
    const std::pair<int, const char*> cases[] = {
        {-1, "Bullet Hit Enemy Fun"}, {1, "Bullet Hit Enemy Default"}, {5, "Bullet Hit Enemy"}};
    for (const auto& [setting, name] : cases) {
        Data().settings.violentEffect.SetValue(setting);
        health.CreateHitParticles({}, {});
        EXPECT_EQ(world.SceneRoot().Children().back()->name, name);
    }
}

TEST_F(EnemyTest, ATumblingGunSpinsFastAboutTwoOfItsAxesAndSlowlyAboutTheThird) {
    Node& enemy = AddEnemy({0, 0, 20});
    const auto gun = enemy.Get<CharacterModel>().gun;
    enemy.Get<Collider>().SetEnabled(false);
    gun->ThrowUp(enemy, /*tumble=*/true);

    const Vec3 spin = glm::abs(Inverse(gun->t->Rotation()) * gun->rb->AngularVelocity());
    EXPECT_NEAR(spin.x, 10, 2);
    EXPECT_NEAR(spin.y, 10, 2);
    EXPECT_NEAR(spin.z, 2, 1);
    RunFrames(3);
    EXPECT_GT(Length(gun->rb->AngularVelocity()), 10);
}

}  // namespace
