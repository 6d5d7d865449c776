/*
 * Checks the physics service through small scenes: shape sweeps, rays and overlaps on one side,
 * rigid bodies, contacts and joints on the other. The fixture's helpers build nodes, colliders and
 * bodies in a world that the base class supplies, and a test then advances time with RunFor or
 * RunFrames, or calls OnPhase itself where it needs exact fixed steps. Ragdolls begin as kinematic
 * chains, so a test can pose them through their nodes before SetKinematic(false) hands them to the
 * solver. Expected values are mostly worked out from the geometry, so changing a helper's size or
 * layer moves the numbers in many tests.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joint.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PhysicsTest : public WorldTest {
protected:
    // Bound once per test, as each test gets a fixture of its own. Some tests call LoadScene and
    // go on using this reference, so the service has to outlive the scene.
    Physics& physics = Service<Physics>();

    Node& At(Vec3 position, int layer = 0) {
        Node& node = world.CreateNode("Thing", position);
        node.layer = layer;
        return node;
    }
    // The box is 2 m high about y = -1, so its top lies at y = 0 and a ball of radius 0.5 rests at
    // y = 0.5. It sits on layer 1, apart from the default layer 0, which the layer tests rely on.
    Collider& AddGround() { return AddBoxCollider(At({0, -1, 0}, 1), {100, 2, 100}); }
    // The collider goes on before the body, so the body has a shape from the start.
    RigidBody& AddBall(Vec3 position, int layer = 0) {
        return AddSphereCollider(At(position, layer), 0.5f).GetNode().Add<RigidBody>();
    }

    /// Limbs of half a metre, each hanging from the one before by a joint that bends about x alone.
    std::vector<RigidBody*> AddChain(Vec3 position, int limbs) {
        std::vector<RigidBody*> bodies;
        // Every limb's node is a child of the one before, so moving or turning the first carries
        // the whole chain while it is kinematic. The top of limb n lies 0.5 n metres below the
        // given position, and the last one ends at 0.5 times the number of limbs.
        for (Node* node = &At(position); std::ssize(bodies) < limbs; node = &node->AddChild("Limb", {0, -0.5f, 0})) {
            AddCapsuleCollider(*node, 0.08f, 0.5f, {0, -0.25f, 0});
            RigidBody& body = AddKinematicBody(*node, 4);
            // The first limb has nothing to hang from. The others are joined at their own node's
            // origin, which is the lower end of the limb above, with a bend of 0 to 100 degrees
            // about x and none about y or z.
            if (!bodies.empty()) AddJoint(*node, *bodies.back(), {0, 0, 0}, {100, 0, 0});
            bodies.push_back(&body);
        }
        return bodies;
    }
};

// The shapes are added out of order, the farthest hit first, so the order of the results can't
// come from the order of creation. The direction has length 3, which shows that distances are in
// metres and not in multiples of the direction.
TEST_F(PhysicsTest, ASweepReportsEveryShapeNearestFirstToAMillimetre) {
    Collider& box = AddBoxCollider(At({0, 0, 90}), {2, 2, 2});
    box.GetNode().SetRotation(Euler(0, 45, 0));
    Collider& capsule = AddCapsuleCollider(At({0.3f, 0.8f, 20}), 0.4f, 3);
    Collider& sphere = AddSphereCollider(At({0, 0, 10}), 1);
    Collider& around = AddSphereCollider(At({}), 1);
    AddSphereCollider(At({1.102f, 0, 30}), 1);  // missed by 2 mm
    AddSphereCollider(At({0, 0, -5}), 1);
    // It would be touched at 102 - 1 - 0.1 = 100.9 m, past the sweep's 100. The one before it lies
    // behind the start.
    AddSphereCollider(At({0, 0, 102}), 1);

    const auto hits = physics.SphereCastAll({{}, {0, 0, 3}}, 0.1f, 100);

    ASSERT_THAT(hits, SizeIs(4));
    // A shape that the sphere already overlaps counts at distance 0. The sphere at 10 gives 10 - 1
    // - 0.1 = 8.9. The capsule's axis is 0.3 m aside with radii adding up to 0.5, so contact comes
    // 0.4 m before it, at 19.6. The box turned by 45 degrees shows an edge √2 nearer than its
    // centre.
    const std::pair<Collider*, float> expected[] = {
        {&around, 0}, {&sphere, 8.9f}, {&capsule, 19.6f}, {&box, 89.9f - std::sqrt(2.0f)}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hits[i].collider.Get(), expected[i].first);
        EXPECT_NEAR(hits[i].distance, expected[i].second, 1e-3f);
    }
    EXPECT_THAT(hits[2].normal, IsNear(Vec3{-0.6f, 0, -0.8f}, 1e-3f));
    // The hit point lies on the capsule's surface, not at the swept centre: from (0, 0, 19.6) it
    // is 0.1 m against the normal, which adds (0.06, 0, 0.08).
    EXPECT_THAT(hits[2].point, IsNear(Vec3{0.06f, 0, 19.68f}, 1e-3f));

    std::vector<RaycastHit> buffer(5);  // what a buffer held before goes
    physics.SphereCastAll({{}, {0, 0, 3}}, 0.1f, 100, buffer);
    ASSERT_THAT(buffer, SizeIs(4));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buffer[i].collider.Get(), expected[i].first);
        EXPECT_EQ(buffer[i].distance, hits[i].distance);
    }
    // An empty mask selects nothing, and the four hits left from the call before must be gone too.
    physics.SphereCastAll({{}, {0, 0, 3}}, 0.1f, 100, buffer, LayerMask{});
    EXPECT_THAT(buffer, IsEmpty());
}

TEST_F(PhysicsTest, QueriesSeeThisFramesPoseAndChooseByLayerAndTrigger) {
    Collider& box = AddBoxCollider(At({50, 0, 0}, 3), {1, 1, 1});
    Collider& trigger = AddSphereCollider(At({0, 4, 0}, 3), 1);
    trigger.isTrigger = true;
    AddSphereCollider(At({0, 6, 0}, 2), 1);
    // Moved and scaled with no frame run in between, so the queries below have to pick up the
    // node's new pose themselves. The box now reaches from y = -2 to y = 2.
    box.GetNode().SetPosition({});
    box.GetNode().SetLocalScale({8, 4, 8});

    // Falling 8 m to the box's top, the ray drifts 0.1 m per metre and lands at x = 0.8. On its
    // way it passes through the sphere on layer 2 and the trigger on layer 3, so the mask must
    // drop the first and the default trigger setting the second.
    const auto hit = physics.Raycast({{0, 10, 0}, {0.1f, -1, 0}}, infinity, LayerMask::Of(3));
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3{0.8f, 2, 0}, 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(axis::up, 1e-4f));
    // The sphere reaches down to y = 1.9, just into the box, and its centre touches the trigger's
    // lowest point, yet the trigger stays out unless asked for. With radius 0.9 it stops at y =
    // 2.1, clear of the box, and the trigger is the sole answer.
    EXPECT_THAT(physics.OverlapSphere({0, 3, 0}, 1.1f), ElementsAre(Handle<Collider>(box)));
    EXPECT_THAT(physics.OverlapSphere({0, 3, 0}, 0.9f, {LayerMask::All(), true}),
                ElementsAre(Handle<Collider>(trigger)));

    box.SetEnabled(false);
    EXPECT_THAT(physics.OverlapSphere({}, 1), IsEmpty());
}

TEST_F(PhysicsTest, ABodyFallsLandsOnceAndCanBeMovedByItsNode) {
    const Collider& ground = AddGround();
    RigidBody& ball = AddBall({0, 3, 0});
    std::vector<Collision> landings;
    ball.Collided.Subscribe([&](const Collision& collision) { landings.push_back(collision); });

    RunFor(4);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(Vec3{0, 0.5f, 0}, 0.02f));
    // The ball lies on the ground for much of the four seconds, yet there is a single event: it
    // tells of the start of a contact, not of each step that the contact lasts.
    ASSERT_THAT(landings, SizeIs(1));
    EXPECT_EQ(landings[0].other.Get(), &ground);
    EXPECT_THAT(landings[0].normal, IsNear(axis::up, 0.01f));

    // Writing the node's position must carry the dynamic body with it; otherwise the solver would
    // go on from the old resting place and the ball would never fall again at x = 5.
    ball.GetNode().SetPosition({5, 2, 0});
    RunFor(2);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(Vec3{5, 0.5f, 0}, 0.02f));
}

TEST_F(PhysicsTest, ABodyTakesUpAColliderAddedBelowItAndLetsGoOfOneSwitchedOff) {
    AddGround();
    RigidBody& ball = AddBall({0, 3, 0});
    RunFor(3);
    ASSERT_THAT(ball.GetNode().Position(), IsNear(Vec3{0, 0.5f, 0}, 0.02f));

    // The collider is on a child node and comes after the body has already been simulated. Its
    // lowest point is 1 + 0.5 = 1.5 m below the ball's centre, hence the resting height of 1.5.
    Collider& foot = AddSphereCollider(ball.GetNode().AddChild("Foot", {0, -1, 0}), 0.5f);
    ball.GetNode().SetPosition({0, 4, 0});
    RunFor(3);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(Vec3{0, 1.5f, 0}, 0.02f)) << "it stands on its foot";

    foot.SetEnabled(false);
    // Lifted again so that the ball has to land anew, this time on its own sphere.
    ball.GetNode().SetPosition({0, 4, 0});
    RunFor(3);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(Vec3{0, 0.5f, 0}, 0.02f)) << "the foot no longer holds it up";
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsFallThroughEachOther) {
    Collider& ground = AddGround();
    RigidBody& byLayer = AddBall({0, 1, 0}, 4);
    RigidBody& byPair = AddBall({3, 1, 0});
    // The control: it shares byPair's layer and has no ignored pair, so it must still be held up.
    // That proves neither call switches off more than it names.
    RigidBody& plain = AddBall({6, 1, 0});
    physics.IgnoreLayerCollision(4, 1);
    physics.IgnoreCollision(ground, byPair.GetNode().Get<Collider>());

    RunFor(2);
    EXPECT_LT(byLayer.GetNode().Position().y, -5);
    EXPECT_LT(byPair.GetNode().Position().y, -5);
    EXPECT_GT(plain.GetNode().Position().y, 0);
}

TEST_F(PhysicsTest, AnIgnoredPairStaysIgnoredWhenItsCollidersAreSwitchedOffAndBackAsInAPool) {
    Collider& ground = AddGround();
    RigidBody& pooled = AddBall({0, 1, 0});
    Collider& ball = pooled.GetNode().Get<Collider>();
    physics.IgnoreCollision(ground, ball);
    RunFor(0.5);
    pooled.GetNode().SetActive(false);  // back to the pool, and out again
    // Both colliders of the pair are off while a frame runs, so the rule has to survive their
    // leaving the simulation and coming back, not just a moment within one call.
    ground.SetEnabled(false);
    RunFrames(1);
    ground.SetEnabled(true);
    pooled.GetNode().SetPosition({0, 1, 0});
    pooled.GetNode().SetActive(true);
    RunFor(1.5);
    EXPECT_LT(pooled.GetNode().Position().y, -5);
}

TEST_F(PhysicsTest, AnExplosionActsOnABodyMadeDynamicInTheSameCallAndFadesWithDistance) {
    RigidBody& ball = AddBall({3, 0, 0});
    ball.mass = 2;
    ball.SetKinematic(true);
    // Given while the body is kinematic, this must leave no trace: the velocity expected after the
    // explosion has no share of it.
    ball.AddImpulse({9, 9, 9});
    ball.SetKinematic(false);

    // The upward 4 acts as if the blast came from 4 m lower, so the direction is (3, 4, 0) / 5.
    // The ball's surface is 2.5 m from the centre of a radius of 5, which halves the force, and
    // 100 × 0.5 / 2 kg gives 25 m/s, or (15, 20, 0).
    ball.AddExplosionForce(100, {}, 5, 4);  // its surface is half the radius away, and the push comes along (3, 4, 0)
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3{15, 20, 0}, 1e-3f));
    RunFor(0.5);
    EXPECT_NEAR(ball.GetNode().Position().x, 10.5f, 0.4f);
}

TEST_F(PhysicsTest, AJointBendsOnlyTheWayItsLimitsAllowAndHoldsTogether) {
    physics.gravity = {};
    for (const float push : {6.0f, -6.0f}) {
        // The push also serves as the x position, which keeps the two chains 12 m apart.
        const auto limbs = AddChain({push, 0, 0}, 2);
        // A heavy upper limb stays nearly still, so the drive on the lower one shows up as a bend
        // of the joint instead of turning both.
        limbs[0]->mass = 1000;
        for (RigidBody* limb : limbs) limb->SetKinematic(false);
        float bend = 0;
        for (int i = 0; i < 60; ++i) {
            // Set anew each frame, so the limb keeps pressing against its limit. 6 rad/s is about
            // 344 degrees a second: it is the limit that stops the bend, at 100 degrees one way
            // and at 0 the other.
            limbs[1]->SetAngularVelocity({push, 0, 0});
            RunFrames(1);
            bend = SignedAngle(axis::up, limbs[1]->GetNode().LocalRotation() * axis::up, axis::right);
        }
        EXPECT_NEAR(bend, push > 0 ? 100 : 0, 8);
        EXPECT_THAT(limbs[1]->GetNode().LocalPosition(), IsNear(Vec3{0, -0.5f, 0}, 0.03f));
    }
}

TEST_F(PhysicsTest, ARagdollCanStandUpAgainAndBeDestroyedWhileItFalls) {
    AddGround();
    const auto limbs = AddChain({0, 3, 0}, 3);
    Node& root = limbs[0]->GetNode();
    for (RigidBody* limb : limbs) limb->SetKinematic(false);
    RunFor(2);
    // Three limbs of 0.5 m standing on end would put the root at 1.5, so anything below 1.6 means
    // that the chain has come down from 3.
    EXPECT_LT(root.Position().y, 1.6f);

    for (RigidBody* limb : limbs) limb->SetKinematic(true);
    root.SetPosition({0, 5, 0});
    RunFor(0.5);
    // Compared exactly: a kinematic root stays where its node was put, untouched by gravity or by
    // the joints below it.
    EXPECT_EQ(root.Position(), Vec3(0, 5, 0));

    for (RigidBody* limb : limbs) limb->SetKinematic(false);
    RunFor(0.2);
    // The middle limb goes in mid-fall, taking away a body that joints refer to. From here on the
    // test touches the root alone, which as a single limb of 0.5 m must end below 0.6.
    limbs[1]->GetNode().Destroy();
    RunFor(2);
    EXPECT_LT(root.Position().y, 0.6f);
}

TEST_F(PhysicsTest, ARagdollSnappedBackToRestForItsPoolStaysThereAndFallsAgainFromRest) {
    AddGround();
    const auto limbs = AddChain({0, 3, 0}, 3);
    std::vector<std::pair<Vec3, Quat>> rest;
    for (const RigidBody* limb : limbs)
        rest.emplace_back(limb->GetNode().LocalPosition(), limb->GetNode().LocalRotation());

    // Two rounds, so that the second fall starts from what the reset left behind.
    for (int use = 0; use < 2; ++use) {
        for (RigidBody* limb : limbs) limb->SetKinematic(false);
        limbs[2]->AddForce({3, 0, 0}, ForceMode::VelocityChange);
        RunFor(2);
        ASSERT_LT(limbs[0]->GetNode().Position().y, 1.6f);

        // As a pool takes it back: kinematic first, then each node at its rest pose.
        for (RigidBody* limb : limbs) limb->SetKinematic(true);
        // Rest poses are local to the parent. Falling has moved every limb's node, so each must be
        // put back, not just the root.
        for (std::size_t i = 0; i < limbs.size(); ++i)
            limbs[i]->GetNode().SetLocalTransform(rest[i].first, rest[i].second, Vec3{1});
        RunFor(0.5);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            EXPECT_EQ(limbs[i]->GetNode().LocalPosition(), rest[i].first);
            // Exactly zero: neither the fall nor the jump back to rest may remain as a velocity,
            // or the next use would start with it.
            EXPECT_EQ(limbs[i]->Velocity(), Vec3{});
        }
    }
}

// Solver results depend on the order in which contacts and joints are taken, so an order that came
// from addresses would show as different velocities between the two runs.
TEST_F(PhysicsTest, AHeapOfRagdollsFallsTheSameWayWhereverItLiesInMemory) {
    std::vector<std::vector<char>> clutter;
    const auto fall = [&] {
        LoadScene();
        AddGround();
        std::vector<RigidBody*> all;
        for (int i = 0; i < 12; ++i) {
            for (RigidBody* limb : AddChain({0.05f * i, 2.1f + 0.4f * i, 0.17f * (i % 3)}, 4)) all.push_back(limb);
            // These blocks stay allocated across both runs and grow from 100 to 507 bytes in the
            // first and from 544 to 951 in the second, so the bodies of the second run get a
            // different layout in memory.
            clutter.emplace_back(100 + 37 * clutter.size());
        }
        for (RigidBody* limb : all) limb->SetKinematic(false);
        // The steps are called directly, which keeps frame timing out of the comparison.
        for (int i = 0; i < 150; ++i) physics.OnPhase(Phase::FixedStep);
        std::vector<Vec3> velocities;
        for (const RigidBody* limb : all) velocities.push_back(limb->Velocity());
        return velocities;
    };
    // Bit for bit, with no tolerance: in a heap of 48 touching limbs, a small difference would
    // grow from step to step.
    EXPECT_EQ(fall(), fall());
}

TEST_F(PhysicsTest, BadInputWarnsOnceAndLeavesTransformsFinite) {
    AddGround();
    RigidBody& flat = AddBall({0, 1, 0});
    flat.GetNode().SetLocalScale(0);
    flat.mass = 0;
    RigidBody& shapeless = At({2, 1, 0}).Add<RigidBody>();
    // Twice, so that a warning repeated on each call would exceed the one allowed below.
    for (int i = 0; i < 2; ++i) flat.AddImpulse(Vec3{std::nanf("")});
    // The blast's centre is the body's own position and its radius is 0, so neither a direction
    // nor a falloff can be divided out.
    shapeless.AddExplosionForce(1, {2, 1, 0}, 0);

    RunFor(1);
    // One check covers both nodes, since an infinite or NaN part in either position makes the sum
    // non-finite.
    EXPECT_TRUE(IsFinite(flat.GetNode().Position() + shapeless.GetNode().Position()));
    EXPECT_THAT(physics.RaycastAll({{}, {}}, 10), IsEmpty());
    EXPECT_LE(log.warnings.size(), 1u);
}

TEST_F(PhysicsTest, ALongSweepFindsWhatItBarelyGrazesAtTheFarEnd) {
    // A 0.35 m sphere swept 180 m, past spheres and boxes that it misses or touches by half a millimetre.
    const float reach = 0.35f + 0.5f;
    Collider& touched = AddSphereCollider(At({reach - 5e-4f, 0, 175}), 0.5f);
    // Its centre is 0.5 mm farther out than the two radii together, so it is missed, though it
    // stands nearer than the sphere that is touched.
    AddSphereCollider(At({reach + 5e-4f, 0, 170}), 0.5f);
    Collider& edge = AddBoxCollider(At({-reach + 5e-4f, 0, 160}), {1, 1, 1});
    // Turned by 30 degrees, the box reaches 0.5 × (cos 30° + sin 30°) = 0.683 m sideways from its
    // centre, which brings an upright edge to about x = -0.17.
    edge.GetNode().SetRotation(Euler(0, 30, 0));

    const auto hits = physics.SphereCastAll({{}, axis::forward}, 0.35f, 180);
    ASSERT_THAT(hits, SizeIs(2));
    EXPECT_EQ(hits[0].collider.Get(), &edge);
    EXPECT_EQ(hits[1].collider.Get(), &touched);
    const float offset = reach - 5e-4f;
    // Half a millimetre of overlap puts the contact √(0.85² - 0.8495²) = 0.029 m before z = 175.
    // So near to a graze, a tiny sideways error shifts the distance many times as far, and 1 mm is
    // a strict tolerance here.
    EXPECT_NEAR(hits[1].distance, 175 - std::sqrt(reach * reach - offset * offset), 1e-3f);
    const Vec3 sweptCenter{0, 0, hits[1].distance};
    EXPECT_THAT(hits[1].point, IsNear(sweptCenter + Normalized(Vec3{offset, 0, 175} - sweptCenter) * 0.35f, 1e-3f));

    // The closest point on one collider: the point itself inside it.
    EXPECT_EQ(touched.ClosestPoint({offset, 0.2f, 175}), Vec3(offset, 0.2f, 175));
    EXPECT_THAT(touched.ClosestPoint({offset + 3, 0, 175}), IsNear(Vec3{offset + 0.5f, 0, 175}, 1e-5f));
}

TEST_F(PhysicsTest, ARagdoll10KilometresOutFallsAsAtTheOriginAndTheSameEachTime) {
    const auto fall = [&](Vec3 place) {
        LoadScene();
        Node& floor = At(place + Vec3{0, -1, 0});
        AddBoxCollider(floor, {40, 2, 40});
        const auto limbs = AddChain(place + Vec3{0, 1, 0}, 3);
        // The turn also clears the floor: hanging straight, 1.5 m of chain from y = 1 would reach
        // down to -0.5, while at 80 degrees it drops only 1.5 × cos 80° = 0.26 m.
        limbs[0]->GetNode().SetRotation(Euler(0, 0, 80));  // nearly level, so that it lands without tumbling
        for (RigidBody* limb : limbs) limb->SetKinematic(false);
        RunFor(3);
        std::vector<Vec3> poses;
        for (const RigidBody* limb : limbs) {
            poses.push_back(limb->GetNode().Position() - place);
            // The turned up axis is compared and not the quaternion, as q and -q are the same
            // rotation.
            poses.push_back(limb->GetNode().Rotation() * axis::up);
        }
        return poses;
    };
    const Vec3 far{10000, 0, -7000};
    const auto there = fall(far);
    EXPECT_EQ(there, fall(far));
    // Out there a float holds a position to half a millimetre, and the nodes are written that coarsely; the solver
    // itself works near its own origin, so the fall differs by no more than a slide of a centimetre or two.
    const auto here = fall({});
    for (std::size_t i = 0; i < here.size(); ++i) EXPECT_THAT(there[i], IsNear(here[i], 0.02f)) << i;
    EXPECT_LT(there[0].y, 0.3f);  // lying on the floor, not fallen through it
}

TEST_F(PhysicsTest, ASmallFastBodyStopsAtAThinWallOnlyWithContinuousCollision) {
    physics.gravity = {};
    AddBoxCollider(At({0, 0, 10}), {4, 4, 0.1f});
    for (const bool continuous : {false, true}) {
        // The pellets fly at x = -1 and x = 1, both within the wall's 4 m of width, and don't meet
        // each other.
        RigidBody& pellet = AddSphereCollider(At({continuous ? 1.0f : -1.0f, 0, 0}), 0.05f).GetNode().Add<RigidBody>();
        pellet.continuousCollision = continuous;
        // In steps of 3 m the pellet stands at z = 9 and then at 12, never overlapping the wall
        // from 9.95 to 10.05, so without the continuous test no step sees a contact.
        pellet.SetVelocity({0, 0, 150});  // 3 m a step
        RunFor(0.5);
        if (continuous) {
            EXPECT_LT(pellet.GetNode().Position().z, 10);
        } else {
            EXPECT_GT(pellet.GetNode().Position().z, 20);
        }
    }
}

TEST_F(PhysicsTest, ABodySunkIntoTheGroundRisesNoFasterThanItsCapAndTellsWhereItTouches) {
    AddGround();
    std::vector<float> fastest;
    for (const float cap : {infinity, 1.0f}) {
        RigidBody& crate =
            AddBoxCollider(At({cap == infinity ? -5.0f : 5.0f, 0.2f, 0}), {1, 1, 1}).GetNode().Add<RigidBody>();
        crate.maxDepenetrationSpeed = cap;  // 0.3 m deep
        std::vector<Collision> touches;
        crate.Collided.Subscribe([&](const Collision& collision) { touches.push_back(collision); });
        float speed = 0;
        for (int i = 0; i < 100; ++i) {
            const float before = crate.GetNode().Position().y;
            // Running the phases by hand makes each pass exactly one fixed step, so the change in
            // height over fixedDelta is that step's rising speed.
            physics.OnPhase(Phase::FixedStep);
            physics.OnPhase(Phase::Tweens);
            speed = std::max(speed, (crate.GetNode().Position().y - before) / GameTime::fixedDelta);
        }
        fastest.push_back(speed);
        EXPECT_NEAR(crate.GetNode().Position().y, 0.5f, 0.02f);
        EXPECT_NEAR(crate.WorldCenterOfMass().y, crate.GetNode().Position().y, 1e-5f);

        ASSERT_THAT(touches, testing::Not(IsEmpty()));
        ASSERT_THAT(touches[0].contacts, testing::SizeIs(testing::Ge(3u)));
        for (const ContactPoint& contact : touches[0].contacts) {
            EXPECT_THAT(contact.normal, IsNear(axis::up, 1e-3f));
            // The crate's underside starts at y = -0.3 and the ground's top is at 0; a contact
            // point may lie anywhere between them.
            EXPECT_NEAR(contact.point.y, 0, 0.31f);
            EXPECT_NEAR(std::abs(contact.point.x - crate.GetNode().Position().x), 0.5f, 0.01f);
        }
    }
    // 0.3 / 5 = 0.06 m in a step of 0.02 s gives the 3 m/s. With the cap of 1 m/s the same rise
    // takes at least 15 steps, well within the 100.
    EXPECT_GT(fastest[0], 2.5f);  // a fifth of the depth a step: 3 m a second
    EXPECT_LT(fastest[1], 1.05f);
}

TEST_F(PhysicsTest, TwoBodiesThatMeetEachHearTheOtherWithTheNormalTowardItself) {
    physics.gravity = {};
    RigidBody& left = AddBall({-2, 0, 0});
    RigidBody& right = AddBall({2, 0, 0});
    left.SetVelocity({3, 0, 0});
    right.SetVelocity({-3, 0, 0});
    std::vector<Collision> heardByLeft;
    std::vector<Collision> heardByRight;
    left.Collided.Subscribe([&](const Collision& collision) { heardByLeft.push_back(collision); });
    right.Collided.Subscribe([&](const Collision& collision) { heardByRight.push_back(collision); });
    // The surfaces are 3 m apart and close at 6 m/s, so the balls meet after half a second.
    RunFor(1);

    // They meet at the origin, whichever of the two the solver takes first.
    ASSERT_THAT(heardByLeft, SizeIs(1));
    ASSERT_THAT(heardByRight, SizeIs(1));
    EXPECT_EQ(&heardByLeft[0].other->GetNode(), &right.GetNode());
    EXPECT_EQ(&heardByRight[0].other->GetNode(), &left.GetNode());
    for (const auto& [heard, toward] : {std::pair{&heardByLeft, -axis::right}, std::pair{&heardByRight, axis::right}}) {
        EXPECT_THAT(heard->front().normal, IsNear(toward, 1e-3f));
        for (const ContactPoint& contact : heard->front().contacts) {
            EXPECT_THAT(contact.normal, IsNear(toward, 1e-3f));
            EXPECT_THAT(contact.point, IsNear(Vec3{}, 0.1f));
        }
    }
}

TEST_F(PhysicsTest, ABodyTurnsAboutItsWorldCentreOfMass) {
    physics.gravity = {};
    Node& node = At({5, 0, 0});
    node.SetRotation(Euler(0, 90, 0));
    AddSphereCollider(node, 0.5f);
    AddBoxCollider(node, {1, 1, 1}, {2, 0, 0});
    RigidBody& body = node.Add<RigidBody>();
    // The centre is the midpoint between the two colliders' centres, 1 m along the node's x.
    // Weighting by volume would put it at about 1.31 m instead, so the expected value also fixes
    // that each collider counts the same.
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3{5, 0, -1}, 1e-5f));  // +x turned to -z

    body.SetAngularVelocity({0, 2, 0});
    RunFor(1);
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3{5, 0, -1}, 1e-3f));
    // At 2 rad/s the node circles the centre 1 m away. If the body turned about its node instead,
    // the node would stay at (5, 0, 0).
    EXPECT_GT(Distance(node.Position(), Vec3{5, 0, 0}), 0.5f);
}

TEST_F(PhysicsTest, AnAllHitsRaySeesTriggersByMaskAndPassesOutOfWhatItStartsIn) {
    Collider& muzzle = AddSphereCollider(At({}), 0.5f);  // the shooter's own shape, round the ray's start
    Collider& head = AddSphereCollider(At({0, 0, 5}, 1), 0.2f);
    head.isTrigger = true;
    Collider& body = AddCapsuleCollider(At({0, 0, 8}, 1), 0.3f, 1.8f);
    AddBoxCollider(At({0, 0, 6}, 2), {1, 1, 1});  // a layer left out of the mask
    Collider& sign = AddBoxCollider(At({0, 0, 3}, 1), {2, 2, 0.1f});
    sign.GetNode().SetLocalScale(0);  // shrunk away, as a sign that has been chosen

    const auto hits = physics.RaycastAll({{}, axis::forward}, 20, {~LayerMask::Of(2), true});
    ASSERT_THAT(hits, SizeIs(2));
    EXPECT_EQ(hits[0].collider.Get(), &head);
    EXPECT_NEAR(hits[0].distance, 4.8f, 1e-4f);
    EXPECT_THAT(hits[0].normal, IsNear(-axis::forward, 1e-4f));
    EXPECT_EQ(hits[1].collider.Get(), &body);
    EXPECT_THAT(hits[1].point, IsNear(Vec3{0, 0, 7.7f}, 1e-4f));
    EXPECT_EQ(hits[1].collider->GetNode().Path(), "Thing");
    // With the default filter the box on layer 2 takes the place of the trigger, so the count is
    // again two, but of other shapes.
    EXPECT_THAT(physics.RaycastAll({{}, axis::forward}, 20), SizeIs(2));  // the other layer, and no trigger
    // A sphere still meets what it starts inside.
    EXPECT_EQ(physics.SphereCastAll({{}, axis::forward}, 0.1f, 20, LayerMask::Of(0)).at(0).collider.Get(), &muzzle);

    // Each collider alone, as it stands now.
    EXPECT_FALSE(muzzle.Raycast({{}, axis::forward}, 20));
    // The ray goes straight through the sign's centre, yet a collider scaled to zero has no
    // surface to hit.
    EXPECT_FALSE(sign.Raycast({{0, 0, 2}, axis::forward}, 20));
    EXPECT_THAT(physics.OverlapSphere({0, 0, 3}, 0.5f), IsEmpty());
    // The listing goes by layer and trigger alone: head, body and the shrunken sign are all in it,
    // although queries pass the sign by.
    EXPECT_THAT(physics.Colliders({LayerMask::Of(1), true}), SizeIs(3));
    const auto alone = body.Raycast({{0, 0, 20}, -axis::forward}, 20);
    ASSERT_TRUE(alone);
    EXPECT_NEAR(alone->distance, 11.7f, 1e-4f);
    EXPECT_EQ(body.WorldBounds().min, Vec3(-0.3f, -0.9f, 7.7f));

    // Settings changed at run time count at once: a longer, thinner capsule, a sign grown back, a trigger made solid.
    auto& capsule = static_cast<CapsuleCollider&>(body);
    capsule.radius = 0.1f;
    capsule.height = 3;
    capsule.center = {0, 0.5f, 0};
    // The capsule now runs from 0.5 - 1.5 = -1 to 0.5 + 1.5 = 2 in y, and its radius of 0.1 about
    // z = 8 gives 8.1.
    EXPECT_EQ(body.WorldBounds().max, Vec3(0.1f, 2, 8.1f));
    EXPECT_THAT(body.ClosestPoint({0, 5, 8}), IsNear(Vec3{0, 2, 8}, 1e-5f));
    sign.GetNode().SetLocalScale(1);
    head.isTrigger = false;
    // Made solid first, so that its absence below is due to being disabled and not to the trigger
    // filter.
    head.SetEnabled(false);
    const auto seen = physics.RaycastAll({{}, axis::forward}, 20, LayerMask::Of(1));
    ASSERT_THAT(seen, SizeIs(2));
    EXPECT_EQ(seen[0].collider.Get(), &sign);
}

TEST_F(PhysicsTest, CollidersOnBonesPosedAfterAnimationAnswerInTheSameFrame) {
    // A kinematic limb, posed by code after animation in a late update, and a trigger made solid at death.
    AddGround();
    Node& arm = At({0, 1, 0});
    Collider& limb = AddCapsuleCollider(arm, 0.1f, 1, {0, 0.5f, 0});
    limb.isTrigger = true;
    AddKinematicBody(arm);
    RigidBody& ball = AddBall({3, 3, 0});  // keeps the bodies' world going
    RunFrames(1);

    arm.SetRotation(Euler(0, 0, -90));  // the arm swings to +x
    // No frame runs between the turn and the query. The capsule now lies along x from 0 to 1 at y
    // = 1, so the ray at x = 0.5 meets its top at 1.1.
    physics.SyncTransforms();
    const auto hit = physics.Raycast({{0.5f, 5, 0}, -axis::up}, 10, {LayerMask::All(), true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &limb);
    EXPECT_NEAR(hit->point.y, 1.1f, 1e-4f);

    // Stops nothing while a trigger; once solid it holds up a falling body, with no other change to the colliders.
    arm.SetPose({3, 1, 0}, {});
    arm.SetLocalScale({1, 1, 1});
    // Lies level under the ball, from x = 1 to 5 with its top at y = 1.1. The ball falls through
    // it to 0.5 while it is a trigger, and rests at 1.1 + 0.5 = 1.6 once it is solid.
    static_cast<CapsuleCollider&>(limb).direction = CapsuleCollider::X;
    static_cast<CapsuleCollider&>(limb).center = {};
    static_cast<CapsuleCollider&>(limb).height = 4;
    RunFor(1);
    EXPECT_NEAR(ball.GetNode().Position().y, 0.5f, 0.02f);
    ball.GetNode().SetPosition({3, 3, 0});
    ball.SetVelocity({});
    limb.isTrigger = false;
    RunFor(1.5);
    EXPECT_NEAR(ball.GetNode().Position().y, 1.6f, 0.05f);
}

TEST_F(PhysicsTest, AHeadThrownAt18MetresASecondAgainstFeetAt1StaysOnItsJoints) {
    AddGround();
    const auto limbs = AddChain({0, 2.1f, 0}, 4);  // the head on top, the feet at the bottom
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        for (std::size_t j = i + 1; j < limbs.size(); ++j) {
            // Jointed limbs meet end to end and overlap as soon as they bend, so contacts between
            // them would fight the joints. All six pairs are excluded.
            physics.IgnoreCollision(*limbs[i]->Colliders().at(0), *limbs[j]->Colliders().at(0));
        }
        limbs[i]->angularDamping = 0.65f;
        limbs[i]->maxDepenetrationSpeed = 0.6f;
    }
    // Alive: triggers on kinematic bodies, posed by animation. Dead: solids thrown from that pose.
    for (RigidBody* limb : limbs) limb->GetNode().Get<Collider>().isTrigger = true;
    const Quat bent = Euler(30, 0, 0);
    limbs[1]->GetNode().SetLocalRotation(bent);
    RunFrames(1);
    const Vec3 direction = axis::forward;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        // The four limbs get 18.4, 12.6, 6.8 and 1 m/s, so the joints are pulled hard from the
        // first step.
        const float speed = Lerp(18.4f, 1.0f, float(i) / float(limbs.size() - 1));
        limbs[i]->GetNode().Get<Collider>().isTrigger = false;
        limbs[i]->SetKinematic(false);
        limbs[i]->SetVelocity(direction * speed + axis::up * 0.3f);
        limbs[i]->SetAngularVelocity(Cross(axis::up, direction) * 5.0f);
        EXPECT_EQ(limbs[i]->Velocity(), direction * speed + axis::up * 0.3f);
    }
    RunFrames(1);
    // Release must go on from the animated pose: a joint that snapped back to straight would miss
    // the bend by 30 degrees.
    EXPECT_LT(Angle(limbs[1]->GetNode().LocalRotation(), bent), 8);
    float fastest = 0;
    float loosest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            fastest = std::max(fastest, Length(limbs[i]->Velocity()));
            // The first limb has no joint, and its local position is its place in the world, so it
            // is left out.
            if (i > 0) loosest = std::max(loosest, Distance(limbs[i]->GetNode().LocalPosition(), {0, -0.5f, 0}));
        }
    }
    // The fastest limb starts at about 18.4 m/s, so the joints and the ground may add barely 0.6
    // m/s; a solver that gained energy would show here.
    EXPECT_LT(fastest, 19);
    EXPECT_LT(loosest, 0.05f);
    for (const RigidBody* limb : limbs) {
        EXPECT_LT(Length(limb->Velocity()), 0.5f);
        EXPECT_LT(limb->GetNode().Position().y, 0.6f);
        EXPECT_GT(limb->GetNode().Position().z, 1);
    }
}

TEST_F(PhysicsTest, ADroppedWeaponSpinsUnclampedAndHearsTheGroundBelowIt) {
    AddGround();
    Node& pistol = At({0, 1.2f, 0});
    AddBoxCollider(pistol, {0.2f, 0.14f, 0.03f});
    RigidBody& body = pistol.Add<RigidBody>([](RigidBody& made) {
        made.mass = 0.3f;
        made.linearDamping = 0.15f;
        made.angularDamping = 0.35f;
        made.continuousCollision = true;
        made.maxDepenetrationSpeed = 0.6f;
        made.maxAngularSpeed = infinity;
    });
    std::vector<Collision> heard;
    body.Collided.Subscribe([&](const Collision& collision) { heard.push_back(collision); });
    body.SetVelocity({0, 6, -0.9f});
    body.SetAngularVelocity({7, 4, 9});
    physics.OnPhase(Phase::FixedStep);
    // 12.08 rad/s loses 0.7 percent in one step of 0.02 s, about 0.085. The tolerance is smaller
    // than that, so the damping is checked as well as the missing clamp.
    EXPECT_NEAR(Length(body.AngularVelocity()), Length(Vec3{7, 4, 9}) * (1 - 0.35f * GameTime::fixedDelta), 0.05f);

    RunFor(3);
    ASSERT_THAT(heard, testing::Not(IsEmpty()));
    EXPECT_EQ(heard[0].other->GetNode().Position(), Vec3(0, -1, 0));
    EXPECT_GE(Dot(heard[0].contacts.at(0).normal, axis::up), 0.5f);
    // Lying flat, the centre is at half the thickness, 0.015. The tolerance also admits resting on
    // its long narrow side, at 0.07, but not standing on end, at 0.1.
    EXPECT_NEAR(pistol.Position().y, 0.015f, 0.06f);
}

TEST_F(PhysicsTest, BlocksStreamedInAndOutHoldUpOrDropWhatFallsOnThem) {
    RigidBody& ball = AddBall({0, 3, 0});
    RigidBody& other = AddBall({0, 3, 20});
    RunFrames(1);
    std::vector<Node*> blocks;
    for (int block = 0; block < 3; ++block) {
        Node& root = At({0, 0, 20.0f * block});
        for (int i = 0; i < 30; ++i) {
            const int row = i / 6;
            // Boxes of 3 m set 3 m apart form a closed floor of six by five, with its top at y =
            // 0.5. Both balls come down at x = 0, on the seam between two columns, and rest at y =
            // 1.
            AddBoxCollider(root.AddChild("Box", {(i % 6) * 3.0f - 7.5f, 0, static_cast<float>(row) * 3.0f}), {3, 1, 3});
        }
        blocks.push_back(&root);
    }
    RunFor(1);
    EXPECT_NEAR(ball.GetNode().Position().y, 1, 0.02f);
    EXPECT_NEAR(other.GetNode().Position().y, 1, 0.02f);
    blocks[0]->Destroy();
    blocks[1]->SetLocalScale(0);  // shrunk away: still there, but it holds nothing up
    RunFor(1);
    EXPECT_LT(ball.GetNode().Position().y, -1);
    EXPECT_LT(other.GetNode().Position().y, -1);
    // Two balls and the 30 boxes of each block that is left, the shrunken one included.
    EXPECT_THAT(physics.Colliders({}), SizeIs(62));
}

}  // namespace
