#include "engine/particles/particle_system.h"

#include <chrono>
#include <set>

#include "support/world_test.h"

namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, StopsOnceWhenItsLastLayerHasDiedAndStandsStillInAPause) {
    Node& effect = Spawn([](Node& node) {
        node.Add<ParticleSystem>().playOnEnable = false;
        auto& layer = node.AddChild("Holder").AddChild("Layer").Add<ParticleSystem>();
        layer.emission = {.burst = 3, .rate = 20, .delay = 0.5f, .duration = 0.51f};
    });
    auto& top = effect.Get<ParticleSystem>();
    auto& layer = effect.GetChild("Layer").Get<ParticleSystem>();
    const auto stops = CountRaises(top.Stopped);
    RunFor(1);
    EXPECT_TRUE(layer.Particles().empty());

    top.Play();
    RunFor(1.2);
    EXPECT_EQ(layer.Particles().size(), 13u);
    world.time.scale = 0;
    RunFor(3);
    EXPECT_TRUE(top.IsPlaying());

    world.time.scale = 1;
    RunFor(2);
    EXPECT_FALSE(top.IsPlaying());
    EXPECT_EQ(*stops, 1);
}

TEST_F(ParticleSystemTest, FollowsItsNodesTurnAndScaleAndLandsOnTheFloorWithoutTheSharedGenerator) {
    Random untouched = world.random;
    auto& system = SpawnWith<ParticleSystem>([](ParticleSystem& made) {
        made.emission = {.spread = 0, .speed = 3};
        made.motion.gravity = 10;
        made.lifetime = 10;
        made.floorHeight = -1;
        made.maxParticles = 1;
    });
    system.GetNode().SetLocalTransform({}, Euler(0, 90, 0), Vec3{2});

    system.Emit(5);
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_THAT(system.Particles()[0].velocity, IsNear(Vec3{6, 0, 0}, 1e-3f));

    RunFor(3);
    EXPECT_NEAR(system.Particles()[0].position.y, -1, 0.02f);
    EXPECT_EQ(world.random.NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, ATrailFillsTheWayButNotAJumpMadeWhileInactive) {
    auto& trail =
        SpawnWith<ParticleSystem>([](ParticleSystem& made) { made.emission = {.ratePerMetre = 2, .loop = true}; });
    Node& node = trail.GetNode();
    RunFrames(1);
    node.SetPosition({0, 0, 2.1f});
    RunFrames(1);
    ASSERT_EQ(trail.Particles().size(), 4u);
    EXPECT_THAT(trail.Particles()[0].position, IsNear(Vec3{0, 0, 0.5f}, 1e-3f));

    node.SetActive(false);
    node.SetPosition({50, 0, 0});
    node.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(trail.Particles().empty());
}

/// A bank of fog beside a road: a box 6 m across, 2 m high and 40 m along the node's +z, drifting only sideways.
ParticleSystem& AddFogBank(Node& node) {
    return node.Add<ParticleSystem>([](ParticleSystem& fog) {
        fog.emission = {.rate = 30, .loop = true, .shape = EmitterShape::Box, .boxCenter{3, 1, 0}, .boxSize{6, 2, 40}};
        fog.motion.noise = {.strength{0.4f, 0, 0.4f}, .frequency = 0.2f, .scrollSpeed = 0.1f};
        fog.lifetime = 10;
        fog.maxParticles = 480;
        fog.look.size = 4;
    });
}

TEST_F(ParticleSystemTest, AFogBankSimulatedAheadIsFullAtOnceInsideItsBoxFarFromTheOrigin) {
    Node& node = world.CreateNode("Fog", {3000, 0, 9000});
    node.SetRotation(Euler(0, 90, 0));  // the bank's +z along the world's +x
    ParticleSystem& fog = AddFogBank(node);

    // 30 a second for 8 s, in 40 steps of 0.2 s: six a step, and none old enough to die.
    fog.Simulate(8);
    EXPECT_NEAR(static_cast<float>(fog.Particles().size()), 240, 1);
    for (const Particle& particle : fog.Particles()) {
        const Vec3 local = node.InverseTransformPoint(particle.position);
        ASSERT_GE(local.y, 0);  // the noise has no vertical strength, so the bank keeps its height exactly
        ASSERT_LE(local.y, 2);
        // At most 0.4 m/s sideways for at most 8 s.
        ASSERT_GE(local.x, -3.3f);
        ASSERT_LE(local.x, 9.3f);
        ASSERT_LE(std::abs(local.z), 23.3f);
    }
    const float spread = fog.Particles().back().position.x - fog.Particles().front().position.x;
    EXPECT_NE(spread, 0);

    fog.Simulate(8);  // a restart refills it, and does not add to what was there
    EXPECT_NEAR(static_cast<float>(fog.Particles().size()), 240, 1);
    // 30 a second for 10 s each: the bank holds 300, give or take the six of a step, as the sum of fifty steps of
    // 0.2 s may fall a hair short of a lifetime.
    fog.Simulate(30, /*restart=*/false);
    EXPECT_NEAR(static_cast<float>(fog.Particles().size()), 300, 6);

    const auto living = static_cast<float>(fog.Particles().size());
    fog.emission.enabled = false;  // the switch: no more are born, the living play on and die as before
    fog.Simulate(5, /*restart=*/false);
    EXPECT_NEAR(static_cast<float>(fog.Particles().size()), living - 150, 1);
    EXPECT_TRUE(fog.IsPlaying());
}

TEST_F(ParticleSystemTest, LifetimeModulesActAlongTheNodesAxesAndTheStartColourFollowsItsMode) {
    Node& node = world.CreateNode("Dust");
    node.SetRotation(Euler(0, 90, 0));
    auto& dust = node.Add<ParticleSystem>([](ParticleSystem& made) {
        made.emission = {.burst = 20, .spread = 0, .speed = 0};
        made.motion.velocityOverLife = {0, 0, 2};  // along the node's +z: the world's +x
        made.motion.forceOverLife = {0, 3, 0};
        made.motion.spinOverLife = 90;
        made.lifetime = 5;
        made.startColor = Color(1, 0, 0, 1);
        made.startColorOther = Color(0, 0, 1, 1);
        made.startColorMode = StartColorMode::BetweenTwo;
        made.simulateStep = 1 / 30.0f;
    });
    dust.Simulate(1);
    ASSERT_EQ(dust.Particles().size(), 20u);
    std::set<float> reds;
    for (const Particle& particle : dust.Particles()) {
        // Born at the end of the first of 30 steps of 1/30 s, it has lived 29: the force has added 3 x 29/30 m/s of
        // rise, and it has risen by the sum of the steps' speeds, 3 x (1 + ... + 29) / 900 m.
        EXPECT_THAT(particle.velocity, IsNear(Vec3{0, 2.9f, 0}, 1e-4f));
        EXPECT_THAT(particle.position, IsNear(Vec3{2 * 29 / 30.0f, 1.45f, 0}, 1e-3f));
        EXPECT_NEAR(particle.angle, 87, 1e-3f);
        EXPECT_NEAR(particle.color.r + particle.color.b, 1, 1e-5f);
        reds.insert(particle.color.r);
    }
    EXPECT_GT(reds.size(), 10u);

    dust.startColorMode = StartColorMode::Constant;
    dust.Simulate(0);
    dust.Emit(3);
    for (const Particle& particle : dust.Particles()) EXPECT_EQ(particle.color, Color(1, 0, 0, 1));
}

TEST_F(ParticleSystemTest, RefillingAFogBankCostsLittle) {
    Node& node = world.CreateNode("Fog", {0, 0, 20000});
    ParticleSystem& fog = AddFogBank(node);
    fog.emission.rate = 48;  // the bank at its fullest, 480 living
    constexpr int refills = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < refills; ++i) fog.Simulate(10);
    const double each =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / refills;
    RecordProperty("refill_ms", std::to_string(each));
    std::printf("One refill of a 480-particle fog bank: %.2f ms\n", each);
    EXPECT_GE(fog.Particles().size(), 470u);
    EXPECT_LT(each, 16.0);  // within a frame, even on a slow machine
}

}  // namespace
