/*
 * Puts the people and animals into a world, plays their animations frame by frame, and measures
 * the bones that result. Feet are checked against the ground, fists against the gun, heads for
 * height and the muzzle for aim. The last test turns the animator off and hands the same skeleton
 * to physics. Most limits are distances in metres, loose enough for blending but tight enough to
 * catch a fault that the eye would notice.
 */
#include "content/people/person.h"

#include "content/layers.h"
#include "content/people/animals.h"
#include "content/people/humanoid.h"
#include "content/people/soldier_clips.h"
#include "support/world_test.h"

namespace {

class PersonTest : public WorldTest {
protected:
    Node& root = world.CreateNode("Person");

    /// Carries the root forward for two seconds, and answers with the fastest that the foot moved while on the ground.
    float WorstSlide(const Node& foot, float speed, float groundedHeight) {
        float worst = 0;
        int groundedFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = foot.Position();
            // The clip runs on the spot and the root is moved by hand, so a planted foot stays
            // still only if the clip carries it back as fast as the root goes forward.
            root.SetPosition(root.Position() + axis::forward * speed * float{frameSeconds});
            RunFrames(1);
            // The foot must be low at both ends of the frame, which leaves out the frames of
            // landing and lifting. The first frame is skipped because its starting pose may be
            // from before the clip.
            if (frame == 0 || std::max(before.y, foot.Position().y) > groundedHeight) continue;
            ++groundedFrames;
            worst = std::max(worst, Distance(before, foot.Position()) / float{frameSeconds});
        }
        // Without this, a foot that never came down would leave the worst at 0 and pass.
        EXPECT_GT(groundedFrames, 15);
        return worst;
    }

    // The centre of the fist in the gun's own space, where it stays constant as long as hand and
    // gun move together, whatever the body does.
    static Vec3 FistOnGun(const Person& person, int hand) {
        return person.gun->InverseTransformPoint(person.renderer->bones[hand]->TransformPoint(fistCenter));
    }

    static float HeadTop(const Person& person) { return person.renderer->bones[bones::HeadTopEnd]->Position().y; }
};

TEST_F(PersonTest, RunningFeetDoNotSlideAtAnySpeed) {
    const Person enemy = AddNormalEnemyModel(root);
    enemy.animator->Play(animations::run);
    for (const float speed : {3.0f, 5.0f}) {
        enemy.animator->SetFloat(animations::runSpeed, speed);
        for (const int toe : {bones::LeftToeBase, bones::RightToeBase}) {
            // The toe's height at rest, enlarged like the model, with 4 mm to spare.
            const float grounded = HumanoidSkeleton().bones[toe].position.y * enemy.scale + 0.004f;
            // A tenth of the running speed: at 3 m/s the toe may drift 0.3 m/s, which is 5 mm a
            // frame.
            EXPECT_LT(WorstSlide(*enemy.renderer->bones[toe], speed, grounded), speed * 0.1f) << speed;
        }
    }
}

TEST_F(PersonTest, APersonIsDrawnLifeSizeUnlessTheModeEnlargesHim) {
    const Person life = AddPerson(root, outfits::NormalEnemy(), weapons::AssaultRifle(), animations::Enemy());
    EXPECT_EQ(life.scale, 1);
    EXPECT_GT(HeadTop(life), 1.6f);  // a grown man
    EXPECT_LT(HeadTop(life), 1.95f);

    const Person fortress = AddNormalEnemyModel(root.AddChild("Far"));
    EXPECT_EQ(fortress.scale, fortressScale);
    EXPECT_NEAR(HeadTop(fortress), HeadTop(life) * fortressScale, 0.01f);
}

TEST_F(PersonTest, AnimalsFeetDoNotSlide) {
    for (const auto add : {AddGazelleModel, AddFoxModel}) {
        Animator& animal = add(root);
        const Node& foot = animal.GetNode().GetChild("LeftHindFoot");
        // Read before the run starts, while the foot still stands. The second animal is added
        // where the first one's run left the root, but that moved only forward, so heights still
        // compare.
        const float grounded = foot.Position().y + 0.003f;
        animal.Play("run");
        EXPECT_LT(WorstSlide(foot, animalRunSpeed, grounded), animalRunSpeed * 0.1f);
    }
}

TEST_F(PersonTest, EveryRoleOfTheHumanoidIsOneOfItsBones) {
    // Only the hips have a track, so the other bones keep their rest pose for the sole height
    // measured below. Both objects are static because the graph holds a pointer to the clip.
    static const AnimationClip still{1, true, {{.node = "Hips", .positions = {{0, 0.9f, 0}}}}};
    static const AnimationGraph graph = [] {
        AnimationGraph made{{{.name = "Still", .clip = &still}}};
        made.SetHumanoid(HumanoidRoles());
        return made;
    }();
    const Person person = AddPerson(root, outfits::Hero(), weapons::Carbine(), graph);
    for (int role = 0; role < humanBoneCount; ++role) EXPECT_TRUE(person.animator->Bone(HumanBone(role))) << role;
    EXPECT_EQ(person.animator->Bone(HumanBone::Chest), person.chest);
    EXPECT_EQ(person.animator->Bone(HumanBone::RightFinger)->Children().size(), 1);
    // The soles stand on the ground at rest, under ankles 12 cm up at life size.
    EXPECT_NEAR(person.animator->FeetBottomHeight(), 0.12f * person.scale, 1e-4f);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(PersonTest, BothHandsStayOnTheGun) {
    const Person enemy = AddHardEnemyModel(root);
    // The grip before any state is played is the reference for all that follow, and the hero must
    // hold his gun in the same place.
    const Vec3 left = FistOnGun(enemy, bones::LeftHand);
    const Vec3 right = FistOnGun(enemy, bones::RightHand);
    EXPECT_LT(Length(right), 0.03f);
    EXPECT_THAT(FistOnGun(AddHeroModel(root), bones::LeftHand), IsNear(left, 0.02f));
    for (const char* state : {animations::idle, animations::run, animations::shoot}) {
        enemy.animator->Play(state);
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            ASSERT_THAT(FistOnGun(enemy, bones::LeftHand), IsNear(left, 0.02f)) << state;
            ASSERT_THAT(FistOnGun(enemy, bones::RightHand), IsNear(right, 0.02f)) << state;
        }
    }
}

TEST_F(PersonTest, AnEnemyInCoverIsHalfAsTall) {
    const Person enemy = AddWeakEnemyModel(root);
    // Measured first, since the same skeleton is bent by the state played next.
    const float standing = HeadTop(enemy);
    enemy.animator->Play(animations::takeCover);
    RunFrames(1);
    EXPECT_LT(HeadTop(enemy), standing * 0.55f);
}

TEST_F(PersonTest, TheHeroAimsStraightAheadAgainWhenAReloadOfAnyLengthIsOver) {
    const Person hero = AddHeroModel(root);
    for (const float seconds : {0.7f, 3.0f}) {
        // The curve turns the wanted duration into a playback speed. For 0.7 s the state is read
        // at 0.65 s, still reloading, and again at 0.75 s, already aiming.
        hero.animator->SetFloat(animations::reloadSpeed, animations::ReloadSpeedCurve().Evaluate(seconds));
        hero.animator->Play(animations::reload);
        RunFor(seconds - 0.05);
        EXPECT_EQ(hero.animator->CurrentState(), animations::reload);
        RunFor(0.1);
        EXPECT_EQ(hero.animator->CurrentState(), animations::aim);
        EXPECT_THAT(hero.muzzle->Forward(), IsNear(axis::forward, 0.002f));
        EXPECT_NEAR(hero.muzzle->Position().x, 0, 0.03f);
    }
}

TEST_F(PersonTest, ARagdollFallsToTheGroundInOnePiece) {
    Node& ground = world.CreateNode("Ground", {0, -1, 0});
    ground.layer = layers::ground;
    // A box 2 m high centred at -1 has its top at height 0, where the person stands.
    AddBoxCollider(ground, {60, 2, 60});
    const Person enemy = AddNormalEnemyModel(root);
    ASSERT_EQ(enemy.ragdoll.bodies.size(), 11);
    RunFrames(2);

    // Left on, the animator would go on posing the bones that the bodies are now to move.
    enemy.animator->SetEnabled(false);
    enemy.gun->DestroyNow();
    for (const auto& collider : enemy.ragdoll.colliders) collider->SetEnabled(true);
    for (const auto& body : enemy.ragdoll.bodies) body->SetKinematic(false);
    enemy.ragdoll.chest->AddImpulse({0, 0, -150});
    RunFor(3);

    for (int bone = bones::Spine; bone <= bones::LeftToeBase; ++bone) {
        const Node& node = *enemy.renderer->bones[bone];
        // Above 0.9 m something would still be standing or hanging, and below -0.1 m it would have
        // sunk through the ground.
        EXPECT_THAT(node.Position().y, testing::AllOf(testing::Gt(-0.1f), testing::Lt(0.9f))) << node.name;
        // A bone's offset from its parent should not change however the body folds, so a larger
        // gap means that a joint was pulled apart.
        EXPECT_THAT(node.LocalPosition(), IsNear(HumanoidSkeleton().RestPose(bone).position, 0.05f)) << node.name;
    }
}

}  // namespace
