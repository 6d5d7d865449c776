#include "content/zombie/zombie_effects.h"

#include "engine/particles/particle_system.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/enemy/zombie_ground_fire.h"
#include "modes/zombie/hero/zombie_projectile.h"
#include "support/world_test.h"

namespace {

class ZombieEffectsTest : public WorldTest {
protected:
    ZombieEffectsTest() { RegisterZombieTemplates(prefabs); }

    static int LiveParticles(const Node& effect) {
        int count = 0;
        for (const auto& system : effect.FindAllInChildren<ParticleSystem>()) {
            count += static_cast<int>(system->Particles().size());
        }
        return count;
    }

    PrefabsSO prefabs;
};

TEST_F(ZombieEffectsTest, AGroundFireBurnsWideAndItsFlamesDieWithinItsFade) {
    Node& patch = prefabs.GetPrefab("Zombie Molotov Fire").Create({});
    auto& fire = patch.Get<ZombieGroundFire>();
    EXPECT_EQ(fire.prefabs, &prefabs);
    EXPECT_FLOAT_EQ(fire.lifetime, 7);
    EXPECT_FLOAT_EQ(fire.fadeSeconds, 1.5f);
    ASSERT_FALSE(fire.particles.empty());
    for (const auto& flames : fire.particles) flames->Play();
    RunFor(fire.lifetime);

    // Flames stand across the whole patch, as far as it burns the player.
    float farthest = 0;
    for (const auto& system : patch.FindAllInChildren<ParticleSystem>()) {
        for (const Particle& particle : system->Particles()) {
            farthest = std::max(farthest, Length(Vec2{particle.position.x, particle.position.z}));
        }
    }
    EXPECT_GT(farthest, 2.2f);

    for (const auto& flames : fire.particles) flames->Stop();
    RunFor(fire.fadeSeconds);
    EXPECT_EQ(LiveParticles(patch), 0);
}

TEST_F(ZombieEffectsTest, ARoundAndABurstPlayOutInTheTimeTheirOwnersLeaveThem) {
    Node& round = prefabs.GetPrefab("Zombie Pistol Round").Create({});
    ASSERT_TRUE(round.Find<ZombieProjectile>());
    for (const auto& system : round.FindAllInChildren<ParticleSystem>()) system->Play();
    for (int frame = 0; frame < 20; ++frame) {
        round.SetPosition(round.Position() + Vec3{0, 0, 95 * static_cast<float>(frameSeconds)});
        RunFrames(1);
    }
    EXPECT_GT(LiveParticles(round), 0);
    for (const auto& system : round.FindAllInChildren<ParticleSystem>()) system->Stop();
    RunFor(ZombieProjectile{}.enemyImpactLifetime);  // the shorter linger
    EXPECT_EQ(LiveParticles(round), 0);

    Node& bottle = Spawn(BuildZombieBottle);
    const Template burst = bottle.Get<ZombieBottle>().heldBurst;
    ASSERT_TRUE(burst);
    Node& flash = Spawn(burst, {0, 1.5f, 0});
    flash.Get<ParticleSystem>().Play();
    RunFrames(2);
    EXPECT_GT(LiveParticles(flash), 0);
    RunFor(3);  // when the bottle takes it away
    EXPECT_EQ(LiveParticles(flash), 0);
}

}  // namespace
