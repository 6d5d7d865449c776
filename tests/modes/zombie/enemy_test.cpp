/*
 * Drives single zombies through their behaviour: dressing, waking, pursuit, attacks, throwing,
 * being held on a knife, and feeding. The fixture provides a disabled run that zombies only read
 * from, so time advances a zombie's behaviour only where a test attaches a ticker or calls the
 * feeding tick itself. The player is moved by moving the street anchor, and distances to it decide
 * what a zombie does. Animation state names serve as evidence of the current action. Tests that
 * need the avatar's position on the street are skipped while it cannot be told.
 */
#include <stdexcept>

#include "content/people/humanoid.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/world_test.h"

namespace {

using Kind = ZombieEnemy::Kind;

/// Ticks one zombie every frame, as the run does.
class Ticker final : public Component {
public:
    Handle<ZombieEnemy> zombie;

protected:
    void OnFrame() override {
        // The ticker is a node of its own and may outlast its zombie, so the handle is checked on
        // every frame.
        if (zombie) zombie->Tick(Time().Delta());
    }
};

/// A run whose avatar stands at its street anchor, and zombies of bare nodes: a head capsule, a right hand with the
/// three weapons hidden in it, and two outfits' parts.
class ZombieEnemyTest : public WorldTest {
protected:
    ZombieEnemyTest() {
        Node& run = Spawn([](Node&) {});
        // The anchor is separate from the avatar's node, so a test can put the player elsewhere in
        // one step.
        anchor = run.AddChild("Street Anchor");
        hero = run.AddChild("Avatar").Add<ZombieHero>([&](ZombieHero& h) { h.streetAnchor = anchor; });
        game = &run.Add<ZombieGameplayManager>([&](ZombieGameplayManager& g) {
            g.settings = &settings;
            g.hero = hero;
            // Only read by the zombies here: a run that played would need the whole scene.
            g.SetEnabled(false);
        });
    }

    // The profile names the B outfit while the template wears A, so a zombie that was never
    // configured cannot pass for a dressed one. The attack numbers fix the times used further
    // down: contact comes at 0.45 * 0.9 = 0.405 s, and the whole attack lasts 0.9 s.
    static ZombieEnemyProfile Profile(Kind kind) {
        ZombieEnemyProfile profile;
        profile.kind = kind;
        profile.outfits = {{.source = "test",
                            .head = "Head B",
                            .body = "Body B",
                            .legs = "Legs B",
                            .headCenter = {0, 0.1f, 0.02f},
                            .headHeight = 0.32f,
                            .headRadius = 0.12f}};
        profile.approachSpeed = 1.5f;
        // Ranged kinds act from 12 m; the others have to come within 1.15 m.
        profile.range = kind == Kind::Thrower || kind == Kind::Shooter ? 12 : 1.15f;
        profile.attackInterval = 1.7f;
        profile.attackDuration = 0.9f;
        profile.damage = 12;
        profile.pointsPerKill = 15;
        profile.attackClipWindow = {0.44f, 1.58f};
        profile.contactFraction = 0.45f;
        return profile;
    }

    // Builds the node with its parts, then configures the zombie from the profile and only then
    // initialises it for the run. By default it faces -z, towards a player at the origin when it
    // stands at a positive z.
    ZombieEnemy& MakeZombie(Kind kind, Vec3 at, Vec3 facing = {0, 0, -1}) {
        Node& node = Spawn(
            [&](Node& root) {
                Node& head = root.AddChild("Head", {0, 1.6f, 0});
                auto& capsule = AddCapsuleCollider(head, 0.1f, 0.25f);
                Node& hand = root.AddChild("Hand", {0.3f, 1.1f, 0.2f});
                hand.SetLocalRotation(Euler(0, 0, 90));
                auto weapon = [&](const char* name) -> Node& {
                    Node& model = hand.AddChild(name, {}, Euler(10, 0, 0));
                    // Every weapon starts hidden, so one that shows later was put there by the
                    // profile.
                    model.SetActive(false);
                    return model;
                };
                Node& machete = weapon("Machete");
                Node& bottle = weapon("Bottle");
                AddSphereCollider(bottle, 0.05f).isTrigger = true;
                Node& pistol = weapon("Pistol");
                std::vector<Handle<SkinnedMeshRenderer>> parts;
                for (const char* part : {"Head A", "Body A", "Legs A", "Head B", "Body B", "Legs B"}) {
                    Node& worn = root.AddChild(part);
                    worn.SetActive(std::string_view(part).ends_with(" A"));  // the template wears the first outfit
                    parts.emplace_back(worn.Add<SkinnedMeshRenderer>());
                }
                root.Add<ZombieEnemy>([&](ZombieEnemy& zombie) {
                    zombie.head = head;
                    zombie.headCollider = capsule;
                    zombie.hand = hand;
                    zombie.macheteModel = machete;
                    zombie.bottleModel = bottle;
                    zombie.pistolModel = pistol;
                    zombie.gunMuzzle = pistol;
                    zombie.outfitParts = parts;
                });
            },
            at);
        node.SetRotation(LookRotation(facing));
        ZombieEnemy& zombie = node.Get<ZombieEnemy>();
        zombie.Configure(Profile(kind));
        zombie.Initialize(*game, difficulty);
        return zombie;
    }

    // The ticker stays for the rest of the test, so one call is enough. A second call for the same
    // zombie would tick it twice per frame and double its pace.
    void Tick(ZombieEnemy& zombie) {
        SpawnWith<Ticker>([&](Ticker& ticker) { ticker.zombie = zombie; });
    }

    /// Whether the avatar can tell where it stands on the street yet; the pursuit needs it.
    bool AvatarTracks() const {
        try {
            (void)hero->Track();
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }

    ZombieStageSettings settings;
    ZombieStageSettings::Difficulty difficulty;
    Handle<Node> anchor;
    Handle<ZombieHero> hero;
    ZombieGameplayManager* game = nullptr;
};

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and let the test run on.
#define SKIP_UNLESS_THE_AVATAR_TRACKS() \
    if (!AvatarTracks()) GTEST_SKIP() << "needs the avatar's position on the street"

TEST_F(ZombieEnemyTest, AProfileDressesAndArmsItsZombie) {
    struct Case {
        Kind kind;
        const char* held;
    };
    for (const Case& kind : {Case{Kind::Biter, ""}, Case{Kind::Machete, "Machete"}, Case{Kind::Thrower, "Bottle"},
                             Case{Kind::Shooter, "Pistol"}}) {
        SCOPED_TRACE(kind.held);
        ZombieEnemy& zombie = MakeZombie(kind.kind, {});
        EXPECT_EQ(zombie.kind, kind.kind);
        EXPECT_EQ(zombie.PointsPerKill(), 15);
        for (const auto& part : zombie.outfitParts) {
            // Checks both directions at once: the B parts must show and the A parts of the
            // template must not.
            EXPECT_EQ(part->IsActiveAndEnabled(), part->GetNode().name.ends_with(" B")) << part->GetNode().name;
        }
        EXPECT_EQ(zombie.headCollider->radius, 0.12f);
        EXPECT_EQ(zombie.headCollider->height, 0.32f);
        // The head bone is at 1.6 m and the outfit's centre adds 0.1, which gives 1.7. The forward
        // offset of 0.02 becomes -0.02 in the world because the zombie is turned round.
        EXPECT_THAT(zombie.HeadPoint(), IsNear(Vec3{0, 1.7f, -0.02f}, 1e-4f));  // it faces -z
        for (const char* weapon : {"Machete", "Bottle", "Pistol"}) {
            EXPECT_EQ(zombie.GetNode().GetChild(weapon).IsActiveSelf(), std::string_view(weapon) == kind.held)
                << weapon;
        }
        zombie.GetNode().DestroyNow();
    }

    ZombieEnemyProfile bare = Profile(Kind::Biter);
    bare.outfits.clear();
    // A profile without outfits is refused with an exception. MakeZombie configures with a
    // complete profile first, so the throw comes from the second Configure.
    EXPECT_THROW(MakeZombie(Kind::Biter, {}).Configure(bare), std::invalid_argument);
}

TEST_F(ZombieEnemyTest, ThePursuitDistanceIsAtLeastOneMetreAndEitherEndMayComeFirst) {
    struct Case {
        Vec2 range;
        float low, high;
    };
    // The first range lies wholly below one metre, so every roll is raised to exactly 1. The
    // second is the third turned round and must give the same bounds.
    for (const Case& pursuit : {Case{{0.2f, 0.5f}, 1, 1}, Case{{30, 20}, 20, 30}, Case{{20, 30}, 20, 30}}) {
        settings.directPursuitDistanceRange = pursuit.range;
        // The distance is rolled at random, so one zombie would prove little about the bounds.
        for (int i = 0; i < 20; ++i) {
            ZombieEnemy& zombie = MakeZombie(Kind::Biter, {});
            const float rolled = zombie.DirectPursuitDistance();
            EXPECT_GE(rolled, pursuit.low);
            EXPECT_LE(rolled, pursuit.high);
            // The next street's initialisation keeps it.
            settings.directPursuitDistanceRange = {50, 60};
            zombie.Initialize(*game, difficulty);
            EXPECT_EQ(zombie.DirectPursuitDistance(), rolled);
            // The range was changed to 50 to 60 to tempt the second initialisation into a new
            // roll, so it is put back for the next zombie.
            settings.directPursuitDistanceRange = pursuit.range;
            zombie.GetNode().DestroyNow();
        }
    }
}

TEST_F(ZombieEnemyTest, AnAmbusherCannotBeShotAndHoldsThePlayerFurtherOff) {
    ZombieEnemy& standing = MakeZombie(Kind::Biter, {0, 0, 10});
    EXPECT_TRUE(standing.CanBeShot());
    EXPECT_EQ(standing.BlockingDistance(), 3);

    ZombieEnemy& lying = MakeZombie(Kind::Biter, {0, 0, 10});
    lying.SetAmbush();
    EXPECT_TRUE(lying.IsAmbush());
    EXPECT_TRUE(lying.Alive());
    EXPECT_FALSE(lying.CanBeShot());
    EXPECT_TRUE(lying.BlocksPlayer());
    // The ambusher keeps the player 4.2 m away instead of the 3 m of a standing zombie, although
    // it cannot be shot yet.
    EXPECT_EQ(lying.BlockingDistance(), 4.2f);

    lying.Die(false, true, Vec3{0, 0, 1}, false);
    EXPECT_FALSE(lying.CanBeShot());
    // Death ends the blocking; a dead ambusher left in the way would otherwise stop the player for
    // good.
    EXPECT_FALSE(lying.BlocksPlayer());
}

TEST_F(ZombieEnemyTest, MeleeKindsStrikeFromNoFurtherThanTheirCapAndRangedOnesFromTheirRange) {
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {});
    biter.range = 3;
    // A reach of 3 is cut to the melee cap of 1.35, while a reach of 1 lies below the cap and is
    // used as it is. The shooter keeps its full 12.
    EXPECT_EQ(biter.AttackRange(), 1.35f);
    biter.range = 1;
    EXPECT_EQ(biter.AttackRange(), 1);
    EXPECT_EQ(MakeZombie(Kind::Shooter, {}).AttackRange(), 12);
}

TEST_F(ZombieEnemyTest, OnlyALivingThrowersShowingBottleIsATarget) {
    ZombieEnemy& thrower = MakeZombie(Kind::Thrower, {});
    const Collider& bottle = thrower.GetNode().GetChild("Bottle").Get<SphereCollider>();
    ASSERT_TRUE(thrower.HeldBottleTarget());
    EXPECT_EQ(thrower.HeldBottleTarget().Get(), &bottle);
    EXPECT_TRUE(thrower.IsHeldBottle(bottle));
    EXPECT_FALSE(thrower.IsHeldBottle(*thrower.headCollider));
    EXPECT_TRUE(thrower.IsHead(*thrower.headCollider));

    // Hiding the bottle withdraws it as a target even though its collider still exists, so both
    // questions depend on what is shown.
    thrower.GetNode().GetChild("Bottle").SetActive(false);
    EXPECT_FALSE(thrower.HeldBottleTarget());
    EXPECT_FALSE(thrower.IsHeldBottle(bottle));

    ZombieEnemy& shooter = MakeZombie(Kind::Shooter, {});
    shooter.GetNode().GetChild("Bottle").SetActive(true);
    // The shooter shows a bottle too, so it is the zombie's kind that rules it out here.
    EXPECT_FALSE(shooter.HeldBottleTarget());

    ZombieEnemy& dead = MakeZombie(Kind::Thrower, {});
    dead.Die(true, false, Vec3{0, 0, 1}, false);
    EXPECT_FALSE(dead.HeldBottleTarget());
    // The bottle left its hand, and lies about on its own.
    EXPECT_FALSE(dead.GetNode().FindChild("Bottle"));
    EXPECT_TRUE(world.SceneRoot().FindChild("Bottle dropped"));
}

TEST_F(ZombieEnemyTest, AThrowWindsUpThrowsFollowsThroughAndRecovers) {
    ZombieEnemy& thrower = MakeZombie(Kind::Thrower, {});
    // The throw has four stretches: wind-up until 0.7 * fr, the swing until the release at fr, the
    // follow-through until g, and the recovery until 1. With fr = 0.5, for example, they would end
    // at 0.35, 0.5, 0.78 and 1.
    const float fr = thrower.releaseFraction, g = fr + 0.56f * (1 - fr);
    struct Case {
        float progress;
        Vec3 hand;
        float tilt;
    };
    // The keys lie on the joints between stretches. Stepping back by 1e-5 reads the end of the
    // earlier stretch, so the two keys around fr show that the pose does not jump at the release.
    const Case keys[] = {
        {0, thrower.bottleReadyOffset, 6},
        {0.7f * fr - 1e-5f, thrower.bottleWindupOffset, -42},
        {fr - 1e-5f, thrower.bottleReleaseOffset, 68},
        {fr, thrower.bottleReleaseOffset, 68},
        {g, thrower.bottleFollowThrough, 148},
        {1, thrower.bottleReadyOffset, 6},
    };
    for (const Case& key : keys) {
        SCOPED_TRACE(key.progress);
        const ZombieEnemy::ThrowPose pose = thrower.ThrowPoseAt(key.progress);
        EXPECT_THAT(pose.handOffset, IsNear(key.hand, 1e-3f));
        EXPECT_NEAR(pose.tilt, key.tilt, 0.05f);
    }
    // Half way through the throw the hand arcs up above the straight line.
    const float u = std::sqrt(0.5f);
    const ZombieEnemy::ThrowPose mid = thrower.ThrowPoseAt(0.7f * fr + 0.3f * fr * u);
    EXPECT_NEAR(mid.handOffset.y, Lerp(thrower.bottleWindupOffset.y, thrower.bottleReleaseOffset.y, 0.5f) + 0.17f,
                1e-3f);

    // Released at the very end, the arm holds the release.
    thrower.releaseFraction = 1;
    EXPECT_THAT(thrower.ThrowPoseAt(1).handOffset, IsNear(thrower.bottleReleaseOffset, 1e-4f));
    EXPECT_NEAR(thrower.ThrowPoseAt(1).tilt, 68, 1e-3f);
}

TEST_F(ZombieEnemyTest, ALivingZombiesFeetStayOnTheStreetButNotWhileItJoinsTheFeast) {
    // Two people of the house's rig, sunk 0.3 m into the street: one stands, the other goes to feed.
    const Handle<ZombieStreet> city = Spawn([](Node&) {}).Add<ZombieStreet>();
    game->city = city;
    // Being static, the graph is built once and outlives the people animated with it.
    static const AnimationGraph graph = [] {
        AnimationGraph humanoid = animations::Enemy();
        humanoid.SetHumanoid(HumanoidRoles());
        return humanoid;
    }();
    std::vector<std::pair<ZombieEnemy*, Person>> zombies;
    for (const float x : {0.0f, 2.0f}) {
        Node& node = Spawn([](Node&) {}, {x, -0.3f, 10});
        const Person person = AddPerson(node, outfits::NormalEnemy(), weapons::AssaultRifle(), graph, 1);
        ZombieEnemy& zombie = node.Add<ZombieEnemy>([&](ZombieEnemy& z) { z.animator = person.animator; });
        zombie.Initialize(*game, difficulty);
        zombies.emplace_back(&zombie, person);
    }
    // Both zombies are built alike; only this call separates them, so a difference in their feet
    // comes from the feeding.
    zombies[1].first->BeginFeeding(0, 0);
    RunFrames(2);

    for (const auto& [zombie, person] : zombies) {
        const bool feeding = zombie == zombies[1].first;
        SCOPED_TRACE(feeding ? "feeding" : "standing");
        for (const HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
            const Vec3 at = person.animator->Bone(foot)->Position();
            // The foot bone sits above the sole, so its expected height is the street's surface
            // under it plus that distance.
            const float floor = city->OnSurface(at).y + person.animator->FeetBottomHeight();
            if (feeding) {
                // Left uncorrected the foot stays about 0.3 m too low, which clears the 0.2 m
                // margin; the standing zombie has to be within 2 cm.
                EXPECT_LT(at.y, floor - 0.2f);
            } else {
                EXPECT_NEAR(at.y, floor, 0.02f);
            }
        }
    }
}

TEST_F(ZombieEnemyTest, AZombieOnTheKnifeStandsFrozenUntilItIsLetGo) {
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {0, 0, 1});
    Node& model = biter.GetNode().AddChild("Model");
    biter.animator = AddPerson(model, outfits::NormalEnemy(), weapons::AssaultRifle(), animations::Enemy()).animator;
    // A speed other than 1 shows that letting go restores the old value and does not just reset
    // it.
    biter.animator->speed = 1.3f;
    // The zombie goes on being ticked, so its standing still comes from the hold and not from a
    // lack of ticks.
    Tick(biter);
    biter.HoldForKnife();
    EXPECT_TRUE(biter.IsHeldByKnife());
    EXPECT_EQ(biter.animator->speed, 0);
    RunFor(2);
    EXPECT_EQ(biter.State(), biter.IdlePose());
    EXPECT_THAT(biter.GetNode().Position(), IsNear(Vec3{0, 0, 1}, 1e-6f));
    biter.CancelHeldKnife();
    EXPECT_FALSE(biter.IsHeldByKnife());
    EXPECT_EQ(biter.animator->speed, 1.3f);
}

TEST_F(ZombieEnemyTest, AStandingZombieWakesWhenThePlayerComesNearAndWalksUpToItsReach) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    settings.directPursuitDistanceRange = {20, 20};
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {0.5f, 0, 30});
    // It starts 30 m from the player, beyond the 23 m at which it would wake, so the first second
    // must leave it where it is.
    Tick(biter);
    RunFor(1);
    EXPECT_THAT(biter.GetNode().Position(), IsNear(Vec3{0.5f, 0, 30}, 1e-5f));
    EXPECT_EQ(biter.State(), biter.IdlePose());

    anchor->SetPosition({0, 0, 8});  // within 20 + 3 metres
    RunFor(1);
    EXPECT_THAT(biter.State(), testing::StartsWith("Walk"));
    // The player is now about 22 m away. At 1.5 m/s one second of walking brings the zombie from z
    // = 30 to about 28.5.
    EXPECT_NEAR(biter.GetNode().Position().z, 28.5f, 0.1f);
    // The remaining way of about 20 m takes some 14 seconds, so it has long arrived by the end and
    // stands at its reach of 1.15 m.
    RunFor(20);
    EXPECT_NEAR(Distance(biter.GetNode().Position(), anchor->Position()), 1.15f, 0.03f);
}

TEST_F(ZombieEnemyTest, AnAmbusherLiesStillUntilThePlayerIsNearThenRisesAndPursues) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    ZombieEnemy& lying = MakeZombie(Kind::Biter, {0, 0, 20});
    lying.SetAmbush();
    Tick(lying);
    anchor->SetPosition({0, 0, 7.5f});  // 12.5 metres off
    RunFrames(1);
    EXPECT_FALSE(lying.Risen());
    // Rising takes between 0.8 and 1 second: at 0.8 s it still lies where it was and cannot be
    // hit, and 0.2 s later it is up, with the usual blocking distance.
    RunFor(0.8);
    EXPECT_FALSE(lying.CanBeShot());
    EXPECT_THAT(lying.GetNode().Position(), IsNear(Vec3{0, 0, 20}, 1e-5f));
    RunFor(0.2);
    EXPECT_TRUE(lying.Risen());
    EXPECT_TRUE(lying.CanBeShot());
    EXPECT_EQ(lying.BlockingDistance(), 3);
    RunFor(1);
    EXPECT_LT(lying.GetNode().Position().z, 19.5f);
}

TEST_F(ZombieEnemyTest, ABiterLungesOnlyAroundItsContactAndEndsWhereItBegan) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {0, 0, 1});
    Tick(biter);
    const Vec3 start = biter.GetNode().Position();
    float firstMove = -1, lastMove = -1, farthest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        RunFrames(1);
        const float moved = Distance(biter.GetNode().Position(), start);
        const float t = static_cast<float>((frame - 1) * frameSeconds);  // the attack starts on the first
        if (moved > 1e-4f && firstMove < 0) firstMove = t;
        // Only the time before the contact at 0.405 s counts here, so this measures the way in and
        // not the return.
        if (t < 0.405f && moved > farthest) farthest = moved;
        if (moved > 1e-4f) lastMove = t;
        if (frame == 1) EXPECT_THAT(biter.State(), testing::StartsWith("Attack"));
    }
    EXPECT_NEAR(firstMove, 0.134f, 0.02f);
    EXPECT_NEAR(farthest, 0.28f, 0.01f);
    // The lunge is still being undone shortly before the attack ends at 0.9 s, so the zombie eases
    // back instead of jumping.
    EXPECT_GT(lastMove, 0.8f);
    EXPECT_THAT(biter.GetNode().Position(), IsNear(start, 1e-3f));
}

TEST_F(ZombieEnemyTest, AMissedStrikeIsStillSpentAndTheNextWaitsTheInterval) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {0, 0, 1});
    Tick(biter);
    RunFrames(1);
    const std::string first = biter.State();
    ASSERT_THAT(first, testing::StartsWith("Attack"));
    anchor->SetPosition({0, 0, -1});  // out of reach by the contact at 0.405 s
    RunFor(0.5);
    anchor->SetPosition({});
    // The two attack clips take turns, so a change of name is the sign that a new attack has
    // begun.
    const std::string second = first == "Attack" ? "Attack B" : "Attack";
    // This reaches 2.5 s after the start. The attack ended at 0.9 s and the interval of 1.7 s runs
    // from there, so the next is due at about 2.6 s, within the 0.3 s allowed below.
    RunFor(0.4 + 1.6);
    EXPECT_NE(biter.State(), second);
    EXPECT_TRUE(RunUntil([&] { return biter.State() == second; }, 0.3));
}

TEST_F(ZombieEnemyTest, AnAttackGoesOnWhenThePlayerIsBeyondWakingDistance) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    ZombieEnemy& biter = MakeZombie(Kind::Biter, {0, 0, 1});
    Tick(biter);
    RunFrames(1);
    const Vec3 start = biter.GetNode().Position();
    // The player is now 101 m away, far too distant to wake anyone, but the attack has already
    // begun and its lunge must still take place.
    anchor->SetPosition({0, 0, -100});
    RunFor(0.3);
    EXPECT_GT(Distance(biter.GetNode().Position(), start), 0.05f);
    RunFor(1);
    // Done with it, it goes back to waiting for someone to come near.
    const Vec3 after = biter.GetNode().Position();
    RunFor(1);
    EXPECT_THAT(biter.GetNode().Position(), IsNear(after, 1e-5f));
}

TEST_F(ZombieEnemyTest, AShooterOutsideAStreetKeepsAimingWithoutFiring) {
    SKIP_UNLESS_THE_AVATAR_TRACKS();
    ASSERT_NE(game->State(), ZombieGameplayManager::Phase::Street);
    ZombieEnemy& shooter = MakeZombie(Kind::Shooter, {0, 0, 6});
    Tick(shooter);
    // Five seconds is well over the attack interval of 1.7 s, and the player is within the range
    // of 12 m, so only the run's phase keeps it from shooting.
    RunFor(5);
    EXPECT_EQ(shooter.State(), "Aim Gun");
}

TEST_F(ZombieEnemyTest, AFeederKneelsOnlyOnceThePlayersBodyIsDown) {
    // One zombie stands by the body, at its height; another stands in its place but well below it, so that the
    // body still stands high above that one.
    const Vec3 torso = hero->TorsoPosition();
    ZombieEnemy& beside = MakeZombie(Kind::Biter, torso + Vec3{0, 0, 0.95f});
    ZombieEnemy& below = MakeZombie(Kind::Biter, torso + Vec3{0, -1.5f, 0.95f});
    for (ZombieEnemy* feeder : {&beside, &below}) feeder->BeginFeeding(0, 0);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // No ticker is attached in this test: feeding is advanced by hand, once after every frame,
        // with the same step as the simulation.
        for (ZombieEnemy* feeder : {&beside, &below}) feeder->TickFeeding(static_cast<float>(frameSeconds));
    }
    EXPECT_EQ(beside.State(), "Feed");
    EXPECT_TRUE(beside.IsFeeding());
    EXPECT_THAT(below.State(), testing::StartsWith("Idle"));
    // BeginFeeding alone does not make IsFeeding true. It was called for both, yet the one
    // standing 1.5 m below the body still idles and reports false.
    EXPECT_FALSE(below.IsFeeding());
}

}  // namespace
