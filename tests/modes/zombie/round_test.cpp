/*
 * Fires pooled projectiles in a simulated world and checks where each one stops, what it passes
 * through and when its node turns inactive. Fire() takes a node from the pool, sets its speed and
 * range and launches it; Fly() then advances the world until the round has hit something or been
 * returned. IsResolved() tells the two endings apart: true after a hit, false after a flight that
 * ran out of range. Damage also picks the side: above zero is a zombie's bullet, zero is the
 * player's round.
 */
#include "engine/render/mesh_renderer.h"
#include "foundation/prefabs/game_prefab.h"
#include "foundation/prefabs/resources.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "modes/zombie/hero/zombie_projectile.h"
#include "modes/zombie/zombie_hero_rig.h"

namespace ZombieHeroTesting {
namespace {

/// Rounds from a pool, as the run fires them, at the avatar standing at the origin facing +z.
class RoundTest : public HeroTest {
protected:
    RoundTest() {
        Service<Resources>().Register("Round", [](Node& node) {
            node.Add<ZombieProjectile>();
            // The tests look this child up by name to see whether its renderer is on, so the name
            // has to stay "Slug".
            node.AddChild("Slug").Add<MeshRenderer>();
        });
        pool.name = pool.prefabName = "Round";
        pool.usePool = true;
        chest = hero->ChestPosition();
    }

    ZombieProjectile& Fire(Vec3 from, Vec3 along, float damage, float range = 85) {
        Node& node = pool.Create(from, LookRotation(along));
        ZombieProjectile& round = node.Get<ZombieProjectile>();
        // Speed and range are set before Launch(), so a reused node does not keep those of its
        // last flight.
        round.speed = damage > 0 ? settings.enemyBulletSpeed : settings.bulletSpeed;
        round.range = range;
        round.Launch(*game, pool, along, damage);
        return round;
    }

    /// Until it has settled or gone back to its pool.
    void Fly(const ZombieProjectile& round) {
        // A failed ASSERT_TRUE leaves this helper but not the test that called it, whose own
        // checks still run.
        ASSERT_TRUE(RunUntil([&] { return round.IsResolved() || !round.GetNode().IsActiveSelf(); }, 5));
    }

    static Node& AddBox(World& world, std::string name, Vec3 at) {
        Node& node = world.CreateNode(std::move(name), at);
        AddBoxCollider(node, {2, 2, 0.2f});
        return node;
    }

    GamePrefab pool;
    Vec3 chest;
    float radius = ZombieStageSettings{}.enemyBulletHitRadius;
};

TEST_F(RoundTest, ARoundThatFliesItsWholeRangeGoesBackToItsPoolAtTheEndOfIt) {
    ZombieProjectile& round = Fire({0, 1, 2}, axis::forward, 0, 20);
    RunFor(0.1);
    EXPECT_TRUE(round.GetNode().IsActiveSelf());
    Fly(round);
    EXPECT_FALSE(round.IsResolved());
    EXPECT_FALSE(round.GetNode().IsActiveSelf());
    EXPECT_THAT(round.GetNode().Position(), IsNear(Vec3{0, 1, 22}, 1e-3f));

    ZombieProjectile& again = Fire({0, 1, 2}, axis::forward, 0, 20);
    EXPECT_EQ(&again, &round) << "the pool hands it out again";
}

TEST_F(RoundTest, AZombiesBulletHitsTheChestSphereWhereItsLineEntersItOrWhereItStartsInsideIt) {
    struct Case {
        Vec3 from;
        Vec3 expected;
    };
    const float side = 0.2f;
    // The line runs 0.2 beside the centre, so by Pythagoras it meets the sphere sqrt(radius² -
    // 0.2²) in front of it. The second case starts inside the sphere and is expected to settle
    // where it starts.
    const float entry = std::sqrt(radius * radius - side * side);
    for (const Case& c : {Case{chest + Vec3{side, 0, 8}, chest + Vec3{side, 0, entry}},
                          Case{chest + Vec3{0.1f, 0, 0.05f}, chest + Vec3{0.1f, 0, 0.05f}}}) {
        ZombieProjectile& round = Fire(c.from, -axis::forward, 12);
        Fly(round);
        EXPECT_TRUE(round.IsResolved());
        EXPECT_THAT(round.GetNode().Position(), IsNear(c.expected, 1e-4f));
        EXPECT_FALSE(round.GetNode().GetChild("Slug").Get<MeshRenderer>().IsEnabled()) << "the slug is hidden";
    }

    ZombieProjectile& wide = Fire(chest + Vec3{radius + 0.02f, 0, 8}, -axis::forward, 12, 20);
    Fly(wide);
    EXPECT_FALSE(wide.IsResolved()) << "a line that passes the sphere misses";
    // Starts 0.01 behind the sphere and flies away from it, so a hit here would mean the line was
    // also tested backwards.
    ZombieProjectile& past = Fire(chest + Vec3{0, 0, -(radius + 0.01f)}, -axis::forward, 12, 10);
    Fly(past);
    EXPECT_FALSE(past.IsResolved()) << "one already past the chest flies on";
}

TEST_F(RoundTest, AParkedCarShieldsThePlayerFromAZombiesBulletButLetsThePlayersRoundThrough) {
    AddBox(world, "Car", chest + Vec3{0, 0, 3}).Add<ZombieStreetObstacle>();
    AddBox(world, "Wall", chest + Vec3{0, 0, -4});

    ZombieProjectile& hostile = Fire(chest + Vec3{0, 0, 10}, -axis::forward, 12);
    Fly(hostile);
    EXPECT_TRUE(hostile.IsResolved());
    // The box is 0.2 deep, so its near face lies 0.1 before its centre: 3 + 0.1 for the car here,
    // and -4 + 0.1 = -3.9 for the wall below.
    EXPECT_NEAR(hostile.GetNode().Position().z, chest.z + 3.1f, 1e-3f);

    ZombieProjectile& own = Fire(chest + Vec3{0, 0, 10}, -axis::forward, 0);
    Fly(own);
    EXPECT_TRUE(own.IsResolved());
    EXPECT_NEAR(own.GetNode().Position().z, chest.z - 3.9f, 1e-3f) << "through the car and the player, to the wall";
}

TEST_F(RoundTest, ASettledRoundLingersForItsImpactAndThenGoesBackToItsPool) {
    AddBox(world, "Wall", {0, 1, 5});
    for (const float damage : {0.0f, 12.0f}) {
        ZombieProjectile& round = Fire({0, 1, 1}, axis::forward, damage);
        Fly(round);
        ASSERT_TRUE(round.IsResolved());
        const double lingering = damage > 0 ? round.enemyImpactLifetime : round.playerImpactLifetime;
        // Looks 0.1 before the lifetime ends and again 0.05 after it, which leaves room for the
        // frame step.
        RunFor(lingering - 0.1);
        EXPECT_TRUE(round.GetNode().IsActiveSelf()) << damage;
        RunFor(0.15);
        EXPECT_FALSE(round.GetNode().IsActiveSelf()) << damage;

        ZombieProjectile& again = Fire({0, 1, 1}, axis::forward, damage);
        EXPECT_EQ(&again, &round);
        EXPECT_FALSE(again.IsResolved());
        EXPECT_TRUE(again.GetNode().GetChild("Slug").Get<MeshRenderer>().IsEnabled()) << "shown again";
        Fly(again);
    }
}

}  // namespace
}  // namespace ZombieHeroTesting
