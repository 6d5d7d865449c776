/*
 * Sends agents over a flat ground with box obstacles and checks where they end up, how near they
 * come to things and how long they take. The graph learns of ground and walls only through their
 * layers during a scan, which runs as a routine over several frames; blocks are therefore added
 * before it. Agents then find their own paths and avoid one another, and tests watch them frame by
 * frame under a time limit.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_graph.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace {

constexpr int groundLayer = 1;
constexpr int wallLayer = 2;

class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        // Two high and centred at y = -1, the block has its top at y = 0, where the agents walk.
        AddBlock({0, -1, 0}, {50, 2, 50}, groundLayer);
        graph.bounds = Bounds::Around({}, {50, 8, 50});
        graph.groundLayers = LayerMask::Of(groundLayer);
        graph.obstacleLayers = LayerMask::Of(wallLayer);
    }

    Collider& AddBlock(Vec3 position, Vec3 size, int layer = wallLayer) {
        Node& node = world.CreateNode("Block", position);
        node.layer = layer;
        return AddBoxCollider(node, size);
    }

    void Scan() {
        // The scan advances only as frames run, so wait for it before asking the graph anything.
        graph.StartRoutine(graph.Scan());
        ASSERT_TRUE(RunUntil([&] { return graph.IsScanned(); }));
    }

    NavAgent& AddAgent(Vec3 from, Vec3 to) {
        const auto build = [](Node& node) {
            node.Add<NavAgent>();
            node.Add<LocalAvoidance>();
        };
        NavAgent& agent = Spawn(build, from).Get<NavAgent>();
        agent.SetDestination(to);
        return agent;
    }

    NavGraph& graph = SpawnWith<NavGraph>();
};

TEST_F(NavigationTest, AnAgentWaitsForTheScanThenWalksRoundAWallOnTheGround) {
    // The wall spans x from -6 to 6 across the straight line, so the agent has to go round an end.
    const Solid wall = AddBlock({0, 1, 0}, {12, 2, 1}).GetSolid();
    NavAgent& agent = AddAgent({0, 0, -10}, {0, 0, 10});
    graph.StartRoutine(graph.Scan());
    RunFrames(2);
    EXPECT_FALSE(graph.IsScanned());
    EXPECT_TRUE(agent.PathPending());

    float clearance = infinity;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Sampled every frame, since a cut corner would not show in the final position.
            clearance = std::min(clearance, wall.DistanceTo(agent.GetNode().Position()));
            EXPECT_LE(Length(agent.Velocity()), agent.maxSpeed + 1e-3f);
            return agent.ReachedDestination();
        },
        9));
    EXPECT_GT(clearance, 0.1f);
    EXPECT_NEAR(agent.GetNode().Position().y, 0, 1e-3f);
    EXPECT_TRUE(agent.ReachedEndOfPath());
}

TEST_F(NavigationTest, ObstaclesAreSolidAndAPathIntoOneEndsBesideIt) {
    AddBlock({0, 3, 0}, {8, 6, 8});
    AddBlock({15, 1, 0}, {1, 2, 60});
    Scan();

    // The point lies inside the block, whose face is at x = 4; the answer is a little outside it,
    // leaving room for the agent.
    EXPECT_NEAR(graph.NearestWalkable({2, 0, 0})->x, 4.4f, 0.3f);
    EXPECT_THAT(*graph.NearestWalkable({-9, 0, 3}), IsNear(Vec3{-9, 0, 3}, 0.11f));
    EXPECT_FALSE(graph.NearestWalkable({90, 0, 0}));
    EXPECT_TRUE(graph.Connects({-10, 0, 0}, {10, 0, 0}));
    // The wall at x = 15 is 60 long on a ground of 50, so there is no way round it.
    EXPECT_FALSE(graph.Connects({-10, 0, 0}, {20, 0, 0}));

    // One goal is inside the block, the other behind the long wall. The agent walks as far as it
    // can and reports the end of its path, but not the destination.
    for (const Vec3& goal : {Vec3{2, 0, 0}, Vec3{20, 0, 10}}) {
        NavAgent& agent = AddAgent({10, 0, 10}, goal);
        EXPECT_TRUE(RunUntil([&] { return agent.ReachedEndOfPath(); }, 10));
        EXPECT_FALSE(agent.ReachedDestination());
    }
}

TEST_F(NavigationTest, AgentsPassEachOtherAndNeverPushALockedOne) {
    Scan();
    NavAgent& post = AddAgent({0, 0, 4}, {0, 0, 20});
    // The locked agent stands on the line between the other two and has a destination of its own,
    // yet must not move at all.
    post.GetNode().Get<LocalAvoidance>().locked = true;
    NavAgent& north = AddAgent({0, 0, -10}, {0, 0, 10});
    NavAgent& south = AddAgent({0, 0, 10}, {0, 0, -10});

    float nearest = infinity;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const NavAgent* other : {&post, &south}) {
                nearest = std::min(nearest, Distance(north.GetNode().Position(), other->GetNode().Position()));
            }
            return north.ReachedDestination() && south.ReachedDestination();
        },
        12));
    EXPECT_GT(nearest, 0.7f);
    EXPECT_EQ(post.GetNode().Position(), Vec3(0, 0, 4));
}

TEST_F(NavigationTest, AnAgentGetsOutOfThePocketBetweenAWallAndTwoWhoStandAtIt) {
    AddBlock({0, 1, 0}, {8, 2, 1});
    Scan();
    // These two stand still at the wall on either side of the agent, whose goal lies behind the
    // wall.
    for (const float x : {-1.5f, 1.5f}) AddAgent({x, 0, 1.3f}, {}).simulateMovement = false;
    NavAgent& agent = AddAgent({0, 0, 1.3f}, {3, 0, -4});

    EXPECT_TRUE(RunUntil([&] { return agent.ReachedDestination(); }, 5));
}

TEST_F(NavigationTest, OfTwoBoundForOneSpotOneGetsThereWithoutDelay) {
    Scan();
    NavAgent& left = AddAgent({-5, 0, 0}, {});
    NavAgent& right = AddAgent({5.1f, 0, 0}, {});

    // Either one may win. About 5 m in 2.5 s leaves no time for both to hesitate near the spot.
    EXPECT_TRUE(RunUntil([&] { return left.ReachedDestination() || right.ReachedDestination(); }, 2.5));
}

TEST_F(NavigationTest, AFollowerChasesItsTargetAndStandsWhileStoppedOrPaused) {
    Scan();
    NavAgent& agent = AddAgent({}, {});
    Node& target = world.CreateNode("Target", {10, 0, 0});
    agent.GetNode().Add<DestinationFollower>().target = target;
    RunFor(1);
    EXPECT_NEAR(agent.GetNode().Yaw(), 90, 2);

    const auto travel = [&] {
        // The first half second lets the agent brake, so that only what it does afterwards is
        // measured.
        RunFor(0.5);
        const Vec3 before = agent.GetNode().Position();
        RunFor(0.5);
        return Distance(before, agent.GetNode().Position());
    };
    world.time.scale = 0;
    EXPECT_EQ(travel(), 0);
    world.time.scale = 1;
    agent.isStopped = true;
    EXPECT_LT(travel(), 1e-3f);

    agent.isStopped = false;
    // Both are moved at once: the follower has to drop its old path and plan from its new place.
    agent.GetNode().SetPosition({-20, 0, -20});
    target.SetPosition({-20, 0, -15});
    RunFor(2.5);
    EXPECT_THAT(agent.GetNode().Position(), IsNear(target.Position(), 0.2f));
}

TEST_F(NavigationTest, AnAgentOrADestinationOffTheGraphWarnsOnceAndStaysPut) {
    Scan();
    NavAgent& lost = AddAgent({500, 0, 0}, {});
    NavAgent& misled = AddAgent({1, 0, 1}, {900, 0, 0});
    RunFor(1);

    EXPECT_EQ(lost.GetNode().Position(), Vec3(500, 0, 0));
    EXPECT_THAT(misled.GetNode().Position(), IsNear(Vec3{1, 0, 1}, 1e-3f));
    EXPECT_TRUE(misled.ReachedEndOfPath());
    // One warning for each agent at most, though the problem lasts for a whole second of frames.
    EXPECT_LE(log.warnings.size(), 2u);
}

}  // namespace
