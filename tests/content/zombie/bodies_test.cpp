#include <set>

#include "content/people/humanoid.h"
#include "content/zombie/models/zombie_bodies.h"
#include "content/zombie/models/zombie_clips.h"
#include "content/zombie/models/zombie_looks.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/enemy/zombie_ragdoll.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/world_test.h"

namespace {

using enum HumanBone;

constexpr ZombieKind allKinds[] = {ZombieKind::Biter, ZombieKind::Machete, ZombieKind::Thrower, ZombieKind::Shooter};

class ZombieBodiesTest : public WorldTest {
protected:
    Node& street = world.CreateNode("Street");
    Node& anchor = street.AddChild("Street Anchor");

    ZombieHero& Avatar() { return AddZombieAvatar(street, anchor); }
    ZombieEnemy& Zombie() { return Spawn(BuildZombieEnemy).Get<ZombieEnemy>(); }

    static Animator& AnimatorOf(const Node& node) { return *node.FindInChildren<Animator>(); }

    /// Carries `walker` forward for two seconds at `speed`, and answers with the fastest that a foot slid while it
    /// stood on the ground (a shuffling foot may still scuff as it lands).
    float WorstSlide(Node& walker, const Node& foot, float speed) {
        const float grounded = HumanoidSkeleton().bones[bones::RightToeBase].position.y + 0.006f;
        float worst = 0;
        int groundedFrames = 0;
        bool landed = false;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = foot.Position();
            walker.SetPosition(walker.Position() + axis::forward * speed * float{frameSeconds});
            RunFrames(1);
            const bool wasLanded = std::exchange(landed, std::max(before.y, foot.Position().y) <= grounded);
            if (frame < 2 || !landed || !wasLanded) continue;
            ++groundedFrames;
            const Vec3 moved = foot.Position() - before;
            worst = std::max(worst, Length(Vec2{moved.x, moved.z}) / float{frameSeconds});
        }
        EXPECT_GT(groundedFrames, 10);
        return worst;
    }

    /// The middle of the skin's vertices that follow `bone` alone, in that bone's space at rest.
    static Vec3 SkinMiddleIn(const Mesh& skin, int bone) {
        const MeshData& data = skin.Data();
        Vec3 sum;
        int count = 0;
        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            if (data.weights[vertex].first != bone || data.weights[vertex].secondShare > 0) continue;
            sum += TransformPoint(data.bindPoses[bone], data.positions[vertex]);
            ++count;
        }
        return count ? sum / static_cast<float>(count) : Vec3{};
    }
};

TEST_F(ZombieBodiesTest, EveryStateTheRulesAskForIsOnItsLayer) {
    const AnimationGraph& avatar = zombie_clips::Avatar();
    for (const char* state : {"Aim", "Walk", "Run", "Briefing Salute", "Die"}) {
        EXPECT_NE(avatar.FindState(state), AnimationGraph::none) << state;
    }
    const int upper = avatar.FindLayer(ZombieHero::actionLayerName);
    ASSERT_NE(upper, AnimationGraph::none);
    EXPECT_EQ(avatar.Layers()[upper].mask, std::vector<std::string>{"Spine"});  // the spine and all above it
    for (const char* state : {"Shoot", "Reload", "Left", "Right"}) {
        const int found = avatar.FindState(state, upper);
        ASSERT_NE(found, AnimationGraph::none) << state;
        EXPECT_EQ(avatar.States(upper)[found].speedParameter, avatar.FindParameter("Rate")) << state;
    }
    EXPECT_EQ(avatar.States()[avatar.FindState("Die")].speedParameter, avatar.FindParameter("Rate"));
    for (const char* state : {"Walk", "Run"}) {
        const AnimationGraph::State& moving = avatar.States()[avatar.FindState(state)];
        EXPECT_EQ(moving.blendParameter, avatar.FindParameter("MoveX")) << state;
        EXPECT_EQ(moving.blendParameterY, avatar.FindParameter("MoveZ")) << state;
        EXPECT_EQ(moving.speedParameter, avatar.FindParameter("LocomotionRate")) << state;
        EXPECT_EQ(moving.motions.size(), 9) << state;
    }

    const AnimationGraph& zombie = zombie_clips::Zombie();
    std::vector<std::string_view> states(ZombieEnemy::IdlePoses.begin(), ZombieEnemy::IdlePoses.end());
    states.insert(states.end(), ZombieEnemy::WalkPoses.begin(), ZombieEnemy::WalkPoses.end());
    states.insert(states.end(),
                  {"Rise", "Attack", "Attack B", "Slash", "Slash B", "Aim Gun", "Fire Gun", "Kneel", "Feed"});
    EXPECT_EQ(zombie.States().size(), 19);
    for (const std::string_view state : states) EXPECT_NE(zombie.FindState(state), AnimationGraph::none) << state;

    // The clips are long enough for what the rules play of them.
    Animator& body = AnimatorOf(Zombie().GetNode());
    EXPECT_GE(body.Duration("Attack"), zombie_clips::attackWindowEnd);
    EXPECT_GE(body.Duration("Attack B"), zombie_clips::attackWindowEnd);
    EXPECT_GE(body.Duration("Kneel"), 2 * 0.6f);  // entered 0.6 s in
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(ZombieBodiesTest, BothBodiesFindEveryBoneByRoleAndStandLifeSize) {
    for (Node* body : {&Avatar().GetNode(), &Zombie().GetNode()}) {
        Animator& animator = AnimatorOf(*body);
        for (int role = 0; role < humanBoneCount; ++role) EXPECT_TRUE(animator.Bone(HumanBone(role))) << role;
        EXPECT_EQ(animator.Bone(RightFinger)->Children().size(), 1);
        const float top = animator.GetNode().GetChild("Hips").GetChild("Spine").Position().y;
        EXPECT_NEAR(top, 0.99f, 0.1f);
        EXPECT_GT(animator.Bone(Head)->Position().y, 1.3f);
        EXPECT_LT(animator.Bone(Head)->Position().y, 1.6f);
    }
}

TEST_F(ZombieBodiesTest, FeetKeepToTheGroundAtTheSpeedsTheRulesPlayTheWalksFor) {
    ZombieHero& avatar = Avatar();
    Animator& stepping = AnimatorOf(avatar.GetNode());
    stepping.SetFloat("LocomotionRate", 1);
    for (const auto& [state, speed] :
         {std::pair{"Walk", zombie_clips::avatarWalkSpeed}, {"Run", zombie_clips::avatarRunSpeed}}) {
        stepping.SetFloat("MoveX", 0);
        stepping.SetFloat("MoveZ", 1);
        stepping.Play(state);
        for (const HumanBone toe : {LeftToes, RightToes}) {
            EXPECT_LT(WorstSlide(avatar.GetNode(), *stepping.Bone(toe), speed), speed * 0.15f) << state;
        }
    }
    // A sidestep covers the ground at the same rate, since the rate follows the speed alone.
    stepping.SetFloat("MoveX", 1);
    stepping.SetFloat("MoveZ", 0);
    stepping.Play("Walk");
    avatar.GetNode().SetRotation(Euler(0, -90, 0));  // so that its right is the way the walk goes
    EXPECT_LT(WorstSlide(avatar.GetNode(), *stepping.Bone(RightToes), zombie_clips::avatarWalkSpeed),
              zombie_clips::avatarWalkSpeed * 0.15f);

    ZombieEnemy& zombie = Zombie();
    Animator& shambling = AnimatorOf(zombie.GetNode());
    for (int variant = 0; variant < 5; ++variant) {
        shambling.Play(ZombieEnemy::WalkPoses[variant]);
        const float speed = zombie.walkAnimationSpeeds[variant];
        EXPECT_FLOAT_EQ(speed, zombie_clips::zombieWalkSpeeds[variant]);
        EXPECT_LT(WorstSlide(zombie.GetNode(), *shambling.Bone(LeftToes), speed), speed * 0.2f) << variant;
    }
}

TEST_F(ZombieBodiesTest, TheAvatarDiesLyingLowEnoughForTheZombiesToKneel) {
    ZombieHero& avatar = Avatar();
    Animator& body = AnimatorOf(avatar.GetNode());
    body.SetFloat("Rate", avatar.deathPlaybackSpeed);
    body.CrossFade("Die", avatar.blendTime);
    RunFor(3);
    EXPECT_LE(body.Bone(Chest)->Position().y, 0.6f);
    EXPECT_LE(body.Bone(Hips)->Position().y, 0.6f);

    // And the ambusher lies as low in the rise's first frame, before it gets up.
    Animator& zombie = AnimatorOf(Zombie().GetNode());
    zombie.Play("Rise");
    zombie.speed = 0;
    RunFrames(2);
    EXPECT_LE(zombie.Bone(Chest)->Position().y, 0.45f);
    zombie.speed = 1;
    RunFor(zombie.Duration("Rise") + 0.1);
    EXPECT_GT(zombie.Bone(Head)->Position().y, 1.3f);

    zombie.Play("Kneel", 0.6f);
    RunFor(zombie.Duration("Kneel"));
    EXPECT_LT(zombie.Bone(Hips)->Position().y, 0.6f);
}

TEST_F(ZombieBodiesTest, HandsRunToTheFingersAlongMinusXWithThePalmOnPlusY) {
    const Skeleton& skeleton = HumanoidSkeleton();
    const Vec3 fingertip =
        Inverse(skeleton.bones[bones::RightHand].rotation) *
        (skeleton.bones[bones::RightHandIndex2].position - skeleton.bones[bones::RightHand].position);
    EXPECT_LT(fingertip.x, -0.1f);

    // The skin of each hand lies toward the fingers and bulges on the palm side.
    const Mesh& zombieSkin = zombie_looks::ZombieLooks().front().whole.nearMesh;
    for (const Vec3& middle : {SkinMiddleIn(zombieSkin, bones::RightHand), SkinMiddleIn(zombieSkin, bones::LeftHand),
                               SkinMiddleIn(zombie_looks::Survivor().nearMesh, bones::LeftHand),
                               Vec3{zombie_looks::SurvivorFist().GetBounds().Center()}}) {
        EXPECT_LT(middle.x, -0.03f);
        EXPECT_GT(middle.y, 0);
        EXPECT_LT(std::abs(middle.z), std::abs(middle.x));
    }
}

TEST_F(ZombieBodiesTest, ThePistolIsTheHandsOwnChildWithItsBarrelTowardTheFingers) {
    ZombieHero& avatar = Avatar();
    ZombieEnemy& zombie = Zombie();
    const Node& avatarHand = *AnimatorOf(avatar.GetNode()).Bone(RightHand);
    for (const auto& [pistol, hand, muzzle] :
         {std::tuple{avatar.pistol, &avatarHand, &avatar.pistol->GetChild("Muzzle")},
          {zombie.pistolModel, zombie.hand.Get(), zombie.gunMuzzle.Get()}}) {
        ASSERT_TRUE(pistol);
        EXPECT_EQ(pistol->Parent(), hand);
        // The barrel runs along the pistol's -x, which is the hand's -x, and its top is the thumb's side.
        EXPECT_THAT(pistol->Rotation() * -axis::right, IsNear(hand->Rotation() * -axis::right, 1e-4f));
        EXPECT_THAT(pistol->Rotation() * axis::up, IsNear(hand->Rotation() * axis::forward, 1e-4f));
        // The muzzle faces along the barrel from its end.
        EXPECT_THAT(muzzle->Forward(), IsNear(pistol->Rotation() * -axis::right, 1e-4f));
        EXPECT_LT(pistol->InverseTransformPoint(muzzle->Position()).x, -0.15f);
        // The grip sits in the fist.
        EXPECT_LT(Distance(hand->InverseTransformPoint(pistol->Position()), fistCenter), 0.05f);
    }
    // Each gun flashes from its own muzzle.
    ASSERT_TRUE(avatar.muzzle && zombie.muzzleFlash);
    EXPECT_TRUE(avatar.muzzle->GetNode().IsWithin(avatar.pistol->GetChild("Muzzle")));
    EXPECT_TRUE(zombie.muzzleFlash->GetNode().IsWithin(*zombie.gunMuzzle));
    EXPECT_THAT(avatar.laserEmitter->Forward(), IsNear(avatar.pistol->Rotation() * -axis::right, 1e-4f));
    EXPECT_EQ(avatar.laserEmitter->Parent(), avatar.pistol.Get());
    EXPECT_TRUE(avatar.rightHandMesh);
    EXPECT_EQ(avatar.rightHandMesh->GetNode().Parent(), &avatarHand);
    EXPECT_NE(avatar.saluteHandMesh, avatar.rightHandMesh->mesh);
}

TEST_F(ZombieBodiesTest, TheKnifeBladeRunsDownItsMinusYToItsTip) {
    ZombieHero& avatar = Avatar();
    ASSERT_TRUE(avatar.dagger && avatar.bladeTip);
    const Vec3 tip = avatar.dagger->InverseTransformPoint(avatar.bladeTip->Position());
    EXPECT_LT(tip.y, -0.2f);
    EXPECT_LT(Length(Vec2{tip.x, tip.z}), 1e-4f);
    EXPECT_GE(-tip.y, avatar.bladeContactLength);
    // The blade leaves the fist on the thumb's side.
    const Node& hand = *AnimatorOf(avatar.GetNode()).Bone(RightHand);
    EXPECT_GT(hand.InverseTransformPoint(avatar.bladeTip->Position()).z, 0.15f);
    EXPECT_FALSE(avatar.dagger->IsActiveSelf());
}

TEST_F(ZombieBodiesTest, NothingOnTheAvatarCanStopARay) {
    ZombieHero& avatar = Avatar();
    EXPECT_THAT(avatar.GetNode().FindAllInChildren<Collider>(), testing::IsEmpty());
    EXPECT_THAT(avatar.GetNode().FindAllInChildren<RigidBody>(), testing::IsEmpty());
    EXPECT_EQ(avatar.streetAnchor.Get(), &anchor);
    EXPECT_TRUE(avatar.hitEffects && avatar.audioSource);
}

TEST_F(ZombieBodiesTest, TheAvatarStartsOnItsAnchorWhereverItsParentStands) {
    street.SetPose({4, 0, 2}, Euler(0, 180, 0));
    anchor.SetLocalPosition({1, 0, 3});
    const Node& avatar = Avatar().GetNode();
    EXPECT_THAT(avatar.Position(), IsNear(anchor.Position(), 1e-4f));
    EXPECT_THAT(avatar.Forward(), IsNear(anchor.Forward(), 1e-4f));
}

TEST_F(ZombieBodiesTest, EachKindsOutfitNamesExactlyOnePartOfOneSkeleton) {
    ZombieEnemy& zombie = Zombie();
    std::set<std::string> parts;
    for (const Handle<SkinnedMeshRenderer>& part : zombie.outfitParts) {
        EXPECT_TRUE(parts.insert(part->GetNode().name).second) << part->GetNode().name;
        EXPECT_EQ(part->bones, zombie.outfitParts.front()->bones);
    }
    // A look is drawn at once: its head, body and legs are the one part, which no other look wears.
    std::set<std::string> named;
    for (const ZombieKind kind : allKinds) {
        const auto outfits = ZombieOutfits(kind);
        ASSERT_FALSE(outfits.empty());
        for (const ZombieEnemyProfile::Outfit& outfit : outfits) {
            EXPECT_TRUE(parts.contains(outfit.body)) << outfit.body;
            EXPECT_EQ(outfit.head, outfit.body);
            EXPECT_EQ(outfit.legs, outfit.body);
            EXPECT_TRUE(named.insert(outfit.body).second) << outfit.body;
            EXPECT_GT(outfit.headRadius, 0.1f);
            EXPECT_GT(outfit.headHeight, 2 * outfit.headRadius);
        }
    }
    EXPECT_EQ(named, parts);

    // A look is a whole body from the soles to the crown, near and far, the head bound to the head's bones.
    for (const zombie_looks::ZombieLook& look : zombie_looks::ZombieLooks()) {
        for (const Mesh* mesh : {&look.whole.nearMesh, &look.whole.farMesh}) {
            const Bounds bounds = mesh->GetBounds();
            EXPECT_LT(bounds.min.y, 0.02f) << look.name;
            EXPECT_GT(bounds.max.y, 1.7f) << look.name;
        }
        const Vec3 head = SkinMiddleIn(look.whole.nearMesh, bones::Head);
        EXPECT_GT(head.y, 0.05f) << look.name;  // the skull stands above the head bone, at the top of the neck
    }
}

TEST_F(ZombieBodiesTest, WeaponsWaitHiddenUnderTheHand) {
    ZombieEnemy& zombie = Zombie();
    for (const Handle<Node>& weapon : {zombie.macheteModel, zombie.bottleModel, zombie.pistolModel}) {
        ASSERT_TRUE(weapon);
        EXPECT_FALSE(weapon->IsActiveSelf()) << weapon->name;
        EXPECT_EQ(weapon->Parent(), zombie.hand.Get()) << weapon->name;
    }
    // The bottle's neck is its +y; a trigger on it takes the shot that smashes it.
    const Node& bottle = *zombie.bottleModel;
    const auto glass = bottle.Find<Collider>();
    ASSERT_TRUE(glass);
    EXPECT_TRUE(glass->isTrigger);
    EXPECT_GT(zombie_looks::Bottle().nearMesh.GetBounds().max.y, 0.14f);
    EXPECT_NE(bottle.FindChild("Wick"), nullptr);
    // The machete's blade runs out of the fist on the thumb's side.
    EXPECT_LT(zombie_looks::Machete().nearMesh.GetBounds().min.y, -0.4f);
    EXPECT_EQ(zombie.weaponFinger->Children().size(), 1);
    EXPECT_EQ(zombie.weaponFinger->Parent(), zombie.hand.Get());
    EXPECT_TRUE(zombie.voice && zombie.hitEffects && zombie.navigation);
}

TEST_F(ZombieBodiesTest, TheRagdollIsJointedAndHoldsTheHeadCapsule) {
    ZombieEnemy& zombie = Zombie();
    ZombieRagdoll& ragdoll = *zombie.ragdoll;
    EXPECT_EQ(ragdoll.bodies.size(), 11);
    EXPECT_EQ(ragdoll.parts.size(), 11);
    EXPECT_EQ(ragdoll.animator, zombie.animator);
    int joints = 0;
    for (const Handle<RigidBody>& body : ragdoll.bodies) {
        joints += body->GetNode().Find<Joint>() ? 1 : 0;
    }
    EXPECT_EQ(joints, 10);  // all but the hips hang from another
    ASSERT_TRUE(zombie.headCollider);
    EXPECT_EQ(&zombie.headCollider->GetNode(), zombie.head.Get());
    EXPECT_TRUE(std::ranges::count(ragdoll.parts, Handle<Collider>(zombie.headCollider)));
}

/// Every clip keeps the arms out of the line from the player to the face, or a head shot would count as a body's.
TEST_F(ZombieBodiesTest, NoArmComesBetweenThePlayerAndTheFace) {
    ZombieEnemy& zombie = Zombie();
    Animator& body = *zombie.animator;
    const CapsuleCollider& head = *zombie.headCollider;
    std::vector<Handle<Collider>> arms;
    for (const HumanBone bone : {LeftUpperArm, LeftForearm, RightUpperArm, RightForearm}) {
        arms.push_back(body.Bone(bone)->Find<Collider>());
    }
    for (const AnimationGraph::State& state : zombie_clips::Zombie().States()) {
        body.Play(state.name);
        const float seconds = body.Duration(state.name);
        for (float at = 0; at < seconds; at += 0.1f) {
            RunFrames(6);
            const Vec3 face = head.WorldBounds().Center();
            if (face.y < 1.0f) continue;  // lying, rising or kneeling: no one shoots along the street at that
            for (const Vec3& eye : {Vec3{0, 1.7f, 4}, Vec3{0.5f, 1.9f, 6}}) {
                const Ray ray{eye, Normalized(face - eye)};
                const float toFace = head.Raycast(ray, 10)->distance;
                for (const Handle<Collider>& arm : arms) {
                    const auto hit = arm->Raycast(ray, 10);
                    EXPECT_TRUE(!hit || hit->distance > toFace) << state.name << " at " << at;
                }
            }
        }
    }
}

/// The avatar and a zombie as a run lays them out, with the real camera rig and sight, and the run itself switched
/// off, so that only the knife's own rules play: the lunge, the arm and the blade's test.
class ZombieKnifeTest : public ZombieBodiesTest {
protected:
    ZombieKnifeTest() {
        Node& root = world.CreateNode("Run");
        Node& pivot = root.AddChild("Aim Pivot");
        Node& view = pivot.AddChild("View");
        gyro = root.Add<GyroController>([&](GyroController& g) { g.gyroData = &gyroData; });
        camera = root.Add<ZombieShoulderCamera>([&](ZombieShoulderCamera& c) {
            c.view = view;
            c.aimPivot = pivot;
            c.gyro = gyro;
        });
        hero = Avatar();
        hero->aimController = camera;
        hero->aimCamera = view.Add<Camera>();
        game = root.Add<ZombieGameplayManager>([&](ZombieGameplayManager& g) {
            g.SetEnabled(false);
            g.settings = &settings;
            g.hero = hero;
            g.shoulderCamera = camera;
        });
        Node& beam = root.AddChild("Beam");
        game->laser = root.Add<ZombieLaser>([&](ZombieLaser& l) {
            l.game = game;
            l.emitter = hero->laserEmitter;
            l.beam = beam.Add<LineRenderer>();
            l.dot = root.AddChild("Dot");
        });
        RunFrames(1);
    }

    /// A biter `distance` ahead of the avatar, facing it, in `state`.
    ZombieEnemy& Facing(float distance, std::string_view state) {
        ZombieEnemy& zombie = Zombie();
        zombie.GetNode().SetPose(anchor.Position() + axis::forward * distance, Euler(0, 180, 0));
        ZombieEnemyProfile biter{.outfits = ZombieOutfits(ZombieKind::Biter), .approachSpeed = 1.5f};
        zombie.Configure(biter);
        zombie.animator->Play(state, 0.3f);
        RunFrames(1);
        return zombie;
    }

    /// Swings the knife at the zombie as the knife rule does, and answers whether the blade touched its head between
    /// the planned contact and the moment the rule gives up on it.
    bool Stabs(ZombieEnemy& zombie, const char* side, float swing) {
        hero->StepIntoStrike(zombie, settings.knifeContact);
        hero->PlayAction(side, swing);
        const float giveUp = settings.knifeContact + 0.16f / swing;
        bool touched = false;
        while (hero->ActionProgress() < std::min(giveUp, 1.0f)) {
            // As a run's frame goes: the walk moves the avatar, then the body is posed and the blade tested.
            hero->UpdateLocomotion(hero->GetNode().Position(), static_cast<float>(frameSeconds));
            RunFrames(1);
            Service<Physics>().SyncTransforms();
            if (hero->ActionProgress() >= settings.knifeContact) touched |= hero->BladeTouches(*zombie.headCollider);
        }
        hero->EndAction();
        RunFor(0.5);
        return touched;
    }

    ZombieStageSettings settings;
    GyroData gyroData;
    Handle<GyroController> gyro;
    Handle<ZombieShoulderCamera> camera;
    Handle<ZombieHero> hero;
    Handle<ZombieGameplayManager> game;
};

/// With no rounds left the knife is the only way on, so the posed blade must meet a real zombie's head capsule from
/// anywhere within the knife's reach, whichever way it swings and whatever the zombie is doing there: standing or
/// walking up anywhere, and striking only within its own reach.
TEST_F(ZombieKnifeTest, TheBladeReachesTheHeadOfAZombieAnywhereInReach) {
    const std::pair<float, std::vector<const char*>> cases[] = {
        {1.1f, {"Idle", "Idle C", "Walk", "Attack", "Attack B", "Slash"}},
        {2.2f, {"Idle B", "Walk D", "Walk E"}},
        {3.1f, {"Idle", "Idle E", "Walk B"}},
    };
    for (const auto& [distance, states] : cases) {
        for (const char* state : states) {
            for (const char* side : {"Left", "Right"}) {
                for (const float swing : {0.3f, 0.5f}) {
                    anchor.SetPosition({});
                    hero->GetNode().SetPose({}, {});
                    ZombieEnemy& zombie = Facing(distance, state);
                    EXPECT_TRUE(Stabs(zombie, side, swing))
                        << distance << " m, " << state << ", " << side << ", " << swing << " s";
                    zombie.GetNode().Destroy();
                    RunFrames(1);
                }
            }
        }
    }
}

}  // namespace
