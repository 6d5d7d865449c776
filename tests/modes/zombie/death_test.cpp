/*
 * Checks what a zombie's death leaves in the world: a body thrown by the hit, a weapon that flies
 * out of the hand, and the fire of a bottle. The fixtures build small scenes from bare nodes, so
 * expected speeds, sizes and times can be worked out by hand. A test acts on the scene, lets
 * simulated time pass with RunFrames, RunFor or RunUntil, and then reads back bodies, particles
 * and nodes. Timed removals are bracketed by one check shortly before the limit and one shortly
 * after it. Objects expected to disappear are watched through a handle, which tests false once its
 * node is gone.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/enemy/zombie_dropped_weapon.h"
#include "modes/zombie/enemy/zombie_ground_fire.h"
#include "modes/zombie/enemy/zombie_ragdoll.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/world_test.h"

namespace {

using testing::Each;
using testing::Le;

// Heights above the body's origin, in metres. They lie at least 0.75 m apart, so balls of radius
// 0.08 m do not touch until a test moves one.
constexpr float footHeight = 0.1f, hipHeight = 0.95f, headHeight = 1.7f;

/// A body of three parts standing on its origin: a foot, the hips and the head, each a kinematic ball.
class ZombieRagdollTest : public WorldTest {
protected:
    // The order of the heights fixes the indices the tests rely on: 0 is the foot, 1 the hips, 2
    // the head. Bones come first, because the ragdoll's setup callback needs the finished lists of
    // bodies and colliders.
    ZombieRagdoll& MakeBody() {
        Node& node = Spawn([](Node& root) {
            std::vector<Handle<RigidBody>> bodies;
            std::vector<Handle<Collider>> parts;
            for (const float height : {footHeight, hipHeight, headHeight}) {
                Node& bone = root.AddChild("Bone", {0, height, 0});
                bodies.emplace_back(AddKinematicBody(bone, 2));
                parts.emplace_back(AddSphereCollider(bone, 0.08f));
            }
            root.Add<ZombieRagdoll>([&](ZombieRagdoll& ragdoll) {
                ragdoll.bodies = bodies;
                ragdoll.parts = parts;
            });
        });
        return node.Get<ZombieRagdoll>();
    }

    static std::vector<float> UpwardSpeeds(const ZombieRagdoll& ragdoll) {
        std::vector<float> speeds;
        for (const auto& body : ragdoll.bodies) speeds.push_back(body->Velocity().y);
        return speeds;
    }
};

TEST_F(ZombieRagdollTest, WhileAliveItsPartsAreKinematicTriggersThatIgnoreEachOther) {
    ZombieRagdoll& ragdoll = MakeBody();
    for (const auto& part : ragdoll.parts) {
        EXPECT_TRUE(part->isTrigger);
        EXPECT_TRUE(part->IsEnabled());
    }
    EXPECT_EQ(ragdoll.bodies[0]->maxDepenetrationSpeed, 0.6f);
    EXPECT_EQ(ragdoll.bodies[2]->angularDamping, 0.65f);

    // Dead, the three balls overlap and would burst apart if they did not ignore each other.
    const Vec3 hips = ragdoll.bodies[1]->GetNode().Position();
    // The centres are now 0.05 m apart while the radii add up to 0.16 m, so foot and hips overlap
    // by 0.11 m.
    ragdoll.bodies[0]->GetNode().SetPosition(hips + Vec3{0.05f, 0, 0});
    // A knife kill gives the slowest throw, 0.12 m/s, so a foot speed near or above 1 m/s could
    // only come from the overlap pushing the balls apart.
    ragdoll.Throw({0, headHeight, 0}, {0, 0, 1}, true, false, false);
    RunFrames(1);
    for (const auto& part : ragdoll.parts) EXPECT_FALSE(part->isTrigger);
    EXPECT_LT(Length(ragdoll.bodies[0]->Velocity()), 1);
}

TEST_F(ZombieRagdollTest, EachKindOfKillThrowsTheBodiesAtItsOwnSpeeds) {
    // The factor grows with the square of a body's height relative to the hit's. At the hit's own
    // height it is 16; for the foot it is 0.85 + 15.15 * (0.1 / 1.7)^2, about 0.90. After the
    // further factor of 1.15 the head flies at 18.4 m/s and the foot at about 1.04 m/s.
    const float headFactor = 16, feetFactor = 0.85f + (16 - 0.85f) * std::pow(footHeight / headHeight, 2.0f);
    struct Case {
        const char* kill;
        bool knife, explosive, missile;
        Vec3 head, foot;  // velocities along +z and up
        float headSpin;
    };
    // Only the bullet treats head and foot differently. The other kinds give both the same
    // velocity, which shows that height plays no part in them.
    const Case cases[] = {
        {"bullet", false, false, false, {0, 0.12f, headFactor * 1.15f}, {0, 0.12f, feetFactor * 1.15f}, 5},
        {"knife", true, false, false, {0, 0, 0.12f}, {0, 0, 0.12f}, 0.15f},
        {"explosion", false, true, false, {0, 0.6f, 3.5f}, {0, 0.6f, 3.5f}, 0.6f},
        {"missile", false, true, true, {0, 4.5f, 14}, {0, 4.5f, 14}, 4},
    };
    for (const Case& kill : cases) {
        SCOPED_TRACE(kill.kill);
        ZombieRagdoll& ragdoll = MakeBody();
        // The hit comes from above and behind: only its flat part counts.
        ragdoll.Throw({0, headHeight, 0}, {0, -3, 2}, kill.knife, kill.explosive, kill.missile);
        EXPECT_THAT(ragdoll.bodies[2]->Velocity(), IsNear(kill.head, 1e-3f));
        EXPECT_THAT(ragdoll.bodies[0]->Velocity(), IsNear(kill.foot, 1e-3f));
        // A throw along +z tips the body forward, which is a positive turn about x.
        EXPECT_THAT(ragdoll.bodies[2]->AngularVelocity(), IsNear(Vec3{kill.headSpin, 0, 0}, 1e-3f));
        EXPECT_TRUE(ragdoll.IsDead());
        ragdoll.GetNode().DestroyNow();
    }
}

TEST_F(ZombieRagdollTest, AHitAtTheOriginsHeightOrWithNoFlatDirectionStillThrowsEveryBody) {
    ZombieRagdoll& level = MakeBody();
    // With the hit at height 0 the ratio of heights has no usable divisor. Every body must then
    // get the lowest factor, 0.85 * 1.15 = 0.9775 m/s, and not an infinite or undefined speed.
    level.Throw({0, 0, 0}, {1, 0, 0}, false, false, false);
    for (const auto& body : level.bodies) EXPECT_THAT(body->Velocity(), IsNear(Vec3{0.85f * 1.15f, 0.12f, 0}, 1e-3f));

    // Straight down: the body falls the way it faces.
    ZombieRagdoll& turned = MakeBody();
    // A quarter turn about y makes the body face +x, so the fallback direction can be told from
    // the world's +z.
    turned.GetNode().SetRotation(Euler(0, 90, 0));
    turned.Throw({0, headHeight, 0}, {0, -1, 0}, true, false, false);
    EXPECT_THAT(turned.bodies[1]->Velocity(), IsNear(Vec3{0.12f, 0, 0}, 1e-3f));
}

TEST_F(ZombieRagdollTest, OnlyAnExplosionLetsTheBodiesRiseAfterTheThrow) {
    struct Case {
        bool knife, explosive;
        float cap;
    };
    // The cap is the fastest rise allowed after the throw: 0.3 m/s for a bullet and none for a
    // knife. The 100 for an explosion is merely out of reach and stands for no cap.
    for (const Case& kill : {Case{false, false, 0.3f}, Case{true, false, 0}, Case{false, true, 100}}) {
        SCOPED_TRACE(kill.cap);
        ZombieRagdoll& ragdoll = MakeBody();
        ragdoll.Throw({0, headHeight, 0}, {0, 0, 1}, kill.knife, kill.explosive, false);
        for (int frame = 0; frame < 10; ++frame) {
            // The bodies are pushed up again before each frame, so a limit applied just once, at
            // the throw, would fail from the second frame on.
            for (const auto& body : ragdoll.bodies) body->SetVelocity({0, 5, 0});
            RunFrames(1);
            EXPECT_THAT(UpwardSpeeds(ragdoll), Each(Le(kill.cap + 1e-4f)));
        }
        // A cap of 100 would pass even if the rise were cut to nothing, so this asks that most of
        // the 5 m/s survives the frame.
        if (kill.explosive) EXPECT_GT(UpwardSpeeds(ragdoll)[1], 4);
        // The next case builds its body at the same origin, so this one has to be gone at once for
        // the two not to collide.
        ragdoll.GetNode().DestroyNow();
    }
}

TEST_F(ZombieRagdollTest, TheBodyIsRemovedItsLifetimeAfterTheDeath) {
    ZombieRagdoll& ragdoll = MakeBody();
    // Set before the throw, since the countdown starts with the death. The checks fall at 1.9 s
    // and 2.1 s, either side of these 2 seconds.
    ragdoll.lifetime = 2;
    const Handle<Node> body = ragdoll.GetNode();
    ragdoll.Throw({0, headHeight, 0}, {0, 0, 1}, false, false, false);
    RunFor(1.9);
    EXPECT_TRUE(body);
    RunFor(0.2);
    EXPECT_FALSE(body);
}

class ZombieDroppedWeaponTest : public WorldTest {
protected:
    /// A weapon in a hand: a flat blade 0.1 wide and 0.5 long above the grip, with a hit box and a flame.
    Node& MakeWeapon(Vec3 at, Quat rotation = {}) {
        Node& hand = Spawn([](Node&) {}, at);
        hand.SetRotation(rotation);
        Node& weapon = hand.AddChild("Bottle");
        // Any layer but 0 will do: it makes the reset to layer 0 after the toss visible.
        weapon.layer = 7;
        Node& blade = weapon.AddChild("Blade", {0, 0.2f, 0});
        // The scale gives the quad its size, and the blade's offset puts its middle 0.2 m above
        // the grip. A quad has no depth, so the tossed box must get its thickness from somewhere
        // else.
        blade.SetLocalScale({0.1f, 0.5f, 1});
        AddMesh(blade, Mesh::Quad());
        AddSphereCollider(weapon, 0.05f).isTrigger = true;
        weapon.AddChild("Flame").Add<ParticleSystem>(
            [](ParticleSystem& flame) { flame.emission = {.rate = 30, .loop = true}; });
        return weapon;
    }

    static bool Burning(const Node& root) { return root.FindInChildren<ParticleSystem>()->IsPlaying(); }

    static void AddStaticBox(Node& node, Vec3 size) { AddBoxCollider(node, size); }
};

TEST_F(ZombieDroppedWeaponTest, TheWeaponLeavesTheHandInABoxFittedToWhatItShows) {
    Node& weapon = MakeWeapon({2, 1, 0}, Euler(0, 90, 0));
    // The hand is turned by 90 degrees, yet the box below is still 0.1 wide along x. It is
    // therefore measured in the weapon's own axes; measured in the world's, width and depth would
    // change places.
    const Handle<ZombieDroppedWeapon> dropped = ZombieDroppedWeapon::Toss(&weapon, {0, 2.7f, -0.9f}, 8, false);
    ASSERT_TRUE(dropped);
    Node& root = dropped->GetNode();
    EXPECT_EQ(root.name, "Bottle dropped");
    EXPECT_EQ(weapon.Parent(), &root);
    EXPECT_THAT(root.Position(), IsNear(Vec3{2, 1, 0}, 1e-4f));
    EXPECT_EQ(weapon.layer, 0);
    // The hit box of the held weapon is switched off, which leaves the new box on the root as the
    // collider of the dropped weapon.
    EXPECT_FALSE(weapon.Get<SphereCollider>().IsEnabled());

    const auto& box = root.Get<BoxCollider>();
    EXPECT_THAT(box.size, IsNear(Vec3{0.1f, 0.5f, 0.025f}, 1e-4f));
    EXPECT_THAT(box.center, IsNear(Vec3{0, 0.2f, 0}, 1e-4f));
    const RigidBody& body = *dropped->body;
    EXPECT_EQ(body.mass, 0.3f);
    EXPECT_TRUE(body.continuousCollision);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3{0, 2.7f, -0.9f}, 1e-4f));
    EXPECT_FALSE(dropped->lit);
    RunFrames(1);
    EXPECT_FALSE(Burning(root));

    const Handle<Node> kept = root;
    // One frame has already run, so this stops just short of the 8 second lifetime, and the next
    // 0.2 s carry it past.
    RunFor(7.88);
    EXPECT_TRUE(kept);
    RunFor(0.2);
    EXPECT_FALSE(kept);
}

TEST_F(ZombieDroppedWeaponTest, NothingIsTossedForAMissingOrHiddenWeaponAndABareOneGetsASmallBox) {
    EXPECT_FALSE(ZombieDroppedWeapon::Toss(nullptr, {}, 8, false));
    Node& hidden = MakeWeapon({});
    hidden.SetActive(false);
    // A hidden weapon gives an empty handle, just as null does, and it also has to stay where it
    // was, under its hand.
    EXPECT_FALSE(ZombieDroppedWeapon::Toss(&hidden, {}, 8, false));
    EXPECT_EQ(hidden.Parent()->name, "Spawned");

    Node& bare = Spawn([](Node& node) { node.name = "Knife"; }, {0, 3, 0});
    const Handle<ZombieDroppedWeapon> dropped = ZombieDroppedWeapon::Toss(&bare, {}, 8, false);
    ASSERT_TRUE(dropped);
    // With no mesh to measure, the box falls back to a cube of 0.04 m, so the body still has
    // something to collide with.
    EXPECT_THAT(dropped->GetNode().Get<BoxCollider>().size, IsNear(Vec3{0.04f}, 1e-5f));
}

TEST_F(ZombieDroppedWeaponTest, ALitBottleBurnsOnAgainstAWallAndGoesOutOnTheFloor) {
    // The wall's near face is at x = 0.9 and the floor's top at y = 0. Thrown from y = 1.5 at 6
    // m/s, the bottle needs about 0.15 s to the wall and falls little more than 0.1 m on the way,
    // so it touches the wall well before the floor.
    Node& wall = Spawn([](Node&) {}, {1, 1, 0});
    AddStaticBox(wall, {0.2f, 4, 4});
    Node& floor = Spawn([](Node&) {}, {0, -0.5f, 0});
    AddStaticBox(floor, {20, 1, 20});

    Node& weapon = MakeWeapon({0, 1.5f, 0});
    const Handle<ZombieDroppedWeapon> dropped = ZombieDroppedWeapon::Toss(&weapon, {6, 0, 0}, 8, true);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->lit);
    const Node& root = dropped->GetNode();

    // It meets the wall within a few frames, and falls from there.
    ASSERT_TRUE(RunUntil([&] { return dropped->body->Velocity().x <= 0.5f; }, 1));
    RunFrames(2);
    // The height shows that the bottle is still in the air, so the flame has outlasted the contact
    // with the wall and has not simply yet to meet anything.
    EXPECT_GT(root.Position().y, 0.5f);
    EXPECT_TRUE(dropped->lit);
    EXPECT_TRUE(Burning(root));

    EXPECT_TRUE(RunUntil([&] { return !dropped->lit; }, 2));
    RunFrames(1);
    EXPECT_LT(root.Position().y, 0.4f);
    EXPECT_FALSE(Burning(root));
}

/// A run with the avatar at the origin, a pooled fire and a fire bottle.
class ZombieFireTest : public WorldTest {
protected:
    ZombieFireTest() {
        prefabs.Add(
            "Zombie Molotov Fire",
            [this](Node& node) {
                node.Add<ZombieGroundFire>([&](ZombieGroundFire& fire) {
                    fire.prefabs = &prefabs;
                    fire.particles = {node.AddChild("Flames").Add<ParticleSystem>(
                        [](ParticleSystem& flames) { flames.emission = {.rate = 30, .loop = true}; })};
                });
            },
            Pooling::On);
        // Both burst builders add to the same counter, so a test sees how many bursts were made
        // without searching the scene for them.
        prefabs.Add(
            "Burst",
            [this](Node& node) {
                node.Add<ParticleSystem>();
                ++bursts;
            },
            Pooling::Off);
        // The prefabs are registered before the collection is initialised, and the tests create
        // from it only after that.
        prefabs.Initialize();
        settings.groundFireSeconds = 3;
        Node& run = Spawn([](Node&) {});
        Node& avatar = run.AddChild("Avatar");
        hero = avatar.Add<ZombieHero>([&](ZombieHero& h) { h.streetAnchor = avatar; });
        game = &run.Add<ZombieGameplayManager>([&](ZombieGameplayManager& g) {
            g.settings = &settings;
            g.hero = hero;
            // Only read by the zombies here: a run that played would need the whole scene.
            g.SetEnabled(false);
        });
    }

    /// The patches of fire burning or fading now.
    std::vector<ZombieGroundFire*> Fires() {
        std::vector<ZombieGroundFire*> fires;
        world.SceneRoot().Visit([&](Node& node) {
            // A fire that went back to its pool keeps its node, only inactive, so the activity
            // check is what leaves it out.
            if (const auto fire = node.Find<ZombieGroundFire>(); fire && node.IsActive()) fires.push_back(fire.Get());
        });
        return fires;
    }

    ZombieBottle& MakeBottle() {
        return SpawnWith<ZombieBottle>([&](ZombieBottle& bottle) {
            bottle.prefabs = &prefabs;
            bottle.heldBurst = [this](Node& node) {
                node.Add<ParticleSystem>();
                ++bursts;
            };
        });
    }

    PrefabsSO prefabs;
    ZombieStageSettings settings;
    Handle<ZombieHero> hero;
    ZombieGameplayManager* game = nullptr;
    int bursts = 0;
};

TEST_F(ZombieFireTest, ABottleShotInTheHandBurstsThereAndLightsTheGroundBelow) {
    // The first point is where the bottle is hit and the second the ground below it. They differ
    // in height, 1.4 m against 0.15 m, so a fire lit at the wrong one would be noticed.
    MakeBottle().BurstInHand(*game, {1, 1.4f, 5}, {1, 0.15f, 5}, 9);
    EXPECT_EQ(bursts, 1);
    const auto fires = Fires();
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_THAT(fires[0]->GetNode().Position(), IsNear(Vec3{1, 0.15f, 5}, 1e-5f));
    // The lifetime comes from groundFireSeconds in the run's settings, which the fixture sets to
    // 3.
    EXPECT_EQ(fires[0]->lifetime, 3);

    const Handle<Node> burst = world.SceneRoot().FindChild("Bottle Burst");
    ASSERT_TRUE(burst);
    RunFor(2.9);
    EXPECT_TRUE(burst);
    RunFor(0.2);
    EXPECT_FALSE(burst);
}

TEST_F(ZombieFireTest, ABottleInTheAirWhenTheRunIsNotFightingVanishesWithoutFire) {
    // The run has not left its briefing, as after its end: no street, crossroads or turn.
    ASSERT_EQ(game->State(), ZombieGameplayManager::Phase::Briefing);
    ZombieBottle& bottle = MakeBottle();
    bottle.Launch(*game, {0, 1.5f, 6}, 9);
    // The handle is taken while the bottle still exists. Its reference must not be used after the
    // frames below, because the bottle's node is destroyed in them.
    const Handle<Node> flying = bottle.GetNode();
    RunFrames(2);
    EXPECT_FALSE(flying);
    EXPECT_THAT(Fires(), testing::IsEmpty());
}

TEST_F(ZombieFireTest, AFireFadesAtTheEndOfItsLifetimeAndThenGoesBackToItsPool) {
    // The fire lives 3 seconds and then fades. The checks fall at 2.9, 3.1, 3.4, 4.4 and 4.6 s, so
    // the fade must end between 1.4 and 1.6 s after the lifetime does.
    ZombieGroundFire& fire = prefabs.GetPrefab("Zombie Molotov Fire").Create({0, 0, 3}).Get<ZombieGroundFire>();
    fire.Initialize(*game, 9);
    const ParticleSystem& flames = *fire.particles[0];
    EXPECT_TRUE(flames.IsPlaying());
    RunFor(2.9);
    EXPECT_FALSE(fire.IsFading());
    RunFor(0.2);
    EXPECT_TRUE(fire.IsFading());
    const std::size_t burning = flames.Particles().size();
    EXPECT_GT(burning, 0u);
    RunFor(0.3);
    EXPECT_LE(flames.Particles().size(), burning);  // the flames live on, but none are lit
    RunFor(1.0);
    EXPECT_TRUE(fire.GetNode().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(fire.GetNode().IsActive());

    // Taken again, it burns afresh for the run that lights it.
    ZombieGroundFire& again = prefabs.GetPrefab("Zombie Molotov Fire").Create({0, 0, 9}).Get<ZombieGroundFire>();
    // The same object comes back from the pool, so the fading state of its first use has to be
    // cleared, and the earlier reference to its flames is still valid.
    EXPECT_EQ(&again, &fire);
    EXPECT_FALSE(again.IsFading());
    EXPECT_TRUE(flames.IsPlaying());
}

}  // namespace
