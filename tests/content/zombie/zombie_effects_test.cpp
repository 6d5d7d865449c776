/*
 * Runs the zombie mode's particle effects in a test world and counts live particles to see that
 * they last long enough to be seen and are gone when their owner removes them. The effects come
 * from the registered templates, are advanced in simulated time, and are measured just before and
 * just after the moments that matter. The durations are mostly read from the components, so the
 * checks follow when those are retuned.
 */
#include "content/zombie/zombie_effects.h"

#include "engine/particles/particle_system.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/enemy/zombie_ground_fire.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_projectile.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_stage_settings.h"
#include "support/world_test.h"

namespace {

class ZombieEffectsTest : public WorldTest {
protected:
    ZombieEffectsTest() { RegisterZombieTemplates(prefabs); }

    // Sums the particles alive at this moment over the particle systems found in the effect; a
    // system that has finished or not yet emitted adds nothing.
    static int LiveParticles(const Node& effect) {
        int count = 0;
        for (const auto& system : effect.FindAllInChildren<ParticleSystem>()) {
            count += static_cast<int>(system->Particles().size());
        }
        return count;
    }

    PrefabsSO prefabs;
};

TEST_F(ZombieEffectsTest, AGroundFireBurnsWideAndIsOutBeforeItGoesBackToItsPool) {
    // A run that has not left its briefing, so that the fire only burns its time.
    const ZombieStageSettings settings;
    Node& run = Spawn([](Node&) {});
    Node& avatar = run.AddChild("Avatar", {0, 0, -20});
    const Handle<ZombieHero> hero = avatar.Add<ZombieHero>([&](ZombieHero& h) { h.streetAnchor = avatar; });
    auto& game = run.Add<ZombieGameplayManager>([&](ZombieGameplayManager& g) {
        g.settings = &settings;
        g.hero = hero;
        // The manager is there only for the fire to refer to, and disabling it keeps the run from
        // advancing by itself.
        g.SetEnabled(false);
    });

    Node& patch = prefabs.GetPrefab("Zombie Molotov Fire").Create({});
    auto& fire = patch.Get<ZombieGroundFire>();
    fire.Initialize(game, 9);
    EXPECT_FLOAT_EQ(fire.fadeSeconds, 1.5f);
    // Stops half a second before the lifetime ends, while the fire still burns at full strength.
    RunFor(fire.lifetime - 0.5f);

    // Flames stand across the whole patch, as far as it burns the player.
    float farthest = 0;
    for (const auto& system : patch.FindAllInChildren<ParticleSystem>()) {
        for (const Particle& particle : system->Particles()) {
            // Height is left out, so a tall flame in the middle does not pass for a wide one.
            farthest = std::max(farthest, Length(Vec2{particle.position.x, particle.position.z}));
        }
    }
    EXPECT_GT(farthest, 2.2f);

    // Runs out the remaining 0.5 s and the fade of 1.5 s but for 0.05 s, which is 1.95 s in all.
    // The patch must still be active but already empty; the next 0.1 s carries it past the end.
    RunFor(0.5 + fire.fadeSeconds - 0.05);
    ASSERT_TRUE(patch.IsActive());
    EXPECT_TRUE(fire.IsFading());
    EXPECT_EQ(LiveParticles(patch), 0);
    RunFor(0.1);
    EXPECT_FALSE(patch.IsActive());
}

TEST_F(ZombieEffectsTest, ARoundAndABurstPlayOutInTheTimeTheirOwnersLeaveThem) {
    Node& round = prefabs.GetPrefab("Zombie Pistol Round").Create({});
    ASSERT_TRUE(round.Find<ZombieProjectile>());
    for (const auto& system : round.FindAllInChildren<ParticleSystem>()) system->Play();
    for (int frame = 0; frame < 20; ++frame) {
        // The test moves the round itself, at 95 units a second, so that the effect plays in
        // flight without a shot being fired.
        round.SetPosition(round.Position() + Vec3{0, 0, 95 * static_cast<float>(frameSeconds)});
        RunFrames(1);
    }
    EXPECT_GT(LiveParticles(round), 0);
    for (const auto& system : round.FindAllInChildren<ParticleSystem>()) system->Stop();
    // A default-made projectile supplies the time, so particles that outlive that default fail the
    // check below.
    RunFor(ZombieProjectile{}.enemyImpactLifetime);  // the shorter linger
    EXPECT_EQ(LiveParticles(round), 0);

    Node& bottle = Spawn(BuildZombieBottle);
    // The burst is taken from the built bottle, so the effect tested is the one the bottle really
    // carries.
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
