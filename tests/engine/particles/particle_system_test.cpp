#include "engine/particles/particle_system.h"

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

}  // namespace
