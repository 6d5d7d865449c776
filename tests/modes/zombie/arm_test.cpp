/*
 * Checks how the hero's arm is posed, from the bare two-bone solve up to whole knife actions. The
 * ArmTest cases set a known pose on a bare rig, call SolvePositions or ReachFor and measure the
 * joints afterwards. KnifeTimingAt is checked as a plain function of progress. The HeroTest cases
 * set the hero up, run frames and read the pose, the props and the blade after them; in the
 * strikes StepIntoStrike comes before PlayAction.
 */
#include "modes/zombie/hero/zombie_arm.h"
#include "modes/zombie/zombie_hero_rig.h"

namespace ZombieHeroTesting {
namespace {

/// The right arm of a bare rig, straightened or bent at the elbow as a test asks.
class ArmTest : public WorldTest {
protected:
    // The bone lengths are measured once, since turning a joint moves the bones after it without
    // stretching them.
    ArmTest() {
        Node& model = world.CreateNode("Model");
        animator = AddRig(model, clips.graph);
        arm.emplace(*animator, true);
        a = Distance(S(), E());
        b = Distance(E(), W());
    }

    Vec3 S() const { return arm->Shoulder().Position(); }
    Vec3 E() const { return arm->Elbow().Position(); }
    Vec3 W() const { return arm->Wrist().Position(); }

    void Straighten() const { arm->Elbow().SetRotation(arm->Shoulder().Rotation()); }
    /// Bends the elbow 60 degrees, the forearm turning forward.
    void Bend() const {
        // The turn is built on the shoulder's rotation and not on the elbow's present one, so a
        // second call does not bend the arm further.
        arm->Elbow().SetRotation(AngleAxis(-60, arm->Shoulder().Right()) * arm->Shoulder().Rotation());
    }
    /// Turns the whole arm at the shoulder to point along `along`.
    void PointArm(Vec3 along) const {
        // Multiplying on the left turns the arm in world space; the elbow and wrist follow, so a
        // straight arm stays straight.
        arm->Shoulder().SetRotation(FromToRotation(W() - S(), along) * arm->Shoulder().Rotation());
    }
    /// The unit direction in which the elbow stands out from the line from the shoulder to `point`.
    static Vec3 BendOf(Vec3 s, Vec3 joint, Vec3 point) {
        const Vec3 along = Normalized(point - s);
        // Taking away the part along the reach leaves the sideways part. With s at the origin, the
        // point at {0, 0, 2} and the joint at {0.1, 0, 1}, the dot is 1, {0.1, 0, 0} remains and
        // the result is {1, 0, 0}. A joint on the line leaves no direction.
        return Normalized(joint - s - along * Dot(joint - s, along));
    }

    HeroClips clips;
    Handle<Animator> animator;
    std::optional<ZombieArm> arm;
    float a = 0, b = 0;
};

TEST_F(ArmTest, AReachBeyondTheArmOrInsideItsFoldStopsJustShortOfStraightOrFolded) {
    Bend();
    const Vec3 s = S();
    struct Case {
        Vec3 toward;
        float distance;
        float expected;
    };
    // A distance of 3 is more than a + b and is cut to 0.002 short of it; 0.02 and 0 are less than
    // the bones' difference and are raised to 0.001 above it.
    for (const Case& c : {Case{{0.3f, -0.2f, 1}, 3, a + b - 0.002f}, Case{{1, 1, 0}, 0.02f, std::abs(a - b) + 0.001f},
                          Case{{0, -1, 0.2f}, 0.0f, std::abs(a - b) + 0.001f}}) {
        const Vec3 along = Normalized(c.toward);
        Vec3 joint, wrist;
        arm->SolvePositions(s + along * c.distance, axis::forward, joint, wrist);
        EXPECT_NEAR(Distance(s, wrist), c.expected, 1e-4f) << c.distance;
        EXPECT_NEAR(Distance(s, joint), a, 1e-4f);
        EXPECT_NEAR(Distance(joint, wrist), b, 1e-3f);
        // A target on the shoulder itself gives no direction, so for distance 0 only the lengths
        // are checked.
        if (c.distance > 0) EXPECT_THAT(wrist, IsNear(s + along * c.expected, 1e-4f));
    }
}

TEST_F(ArmTest, WeightZeroLeavesTheAnimatedArmAndWeightOnePutsTheHandExactly) {
    Bend();
    const Quat upper = arm->Shoulder().LocalRotation(), fore = arm->Elbow().LocalRotation();
    const Quat hand = arm->Wrist().LocalRotation();
    const Vec3 target = S() + Vec3{0.1f, -0.15f, 0.35f};
    const Quat wanted = Euler(20, -70, 10);

    arm->ReachFor(target, wanted, axis::right, 0);
    EXPECT_EQ(arm->Shoulder().LocalRotation(), upper);
    EXPECT_EQ(arm->Elbow().LocalRotation(), fore);
    EXPECT_EQ(arm->Wrist().LocalRotation(), hand);

    arm->ReachFor(target, wanted, axis::right, 1);
    EXPECT_THAT(W(), IsNear(target, 1e-3f));
    EXPECT_LT(Angle(arm->Wrist().Rotation(), wanted), 0.05f);
    // The bend is square to the reach, so it cannot match the pole fully: about 0.25 of the reach
    // lies along right, which caps the dot at about 0.97.
    EXPECT_GT(Dot(BendOf(S(), E(), target), axis::right), 0.5f) << "the elbow stands out toward the pole";

    // Only the elbow is put back; the shoulder keeps the turn that the full reach gave it, and the
    // half reach starts from there.
    Bend();
    arm->ReachFor(target, wanted, axis::right, 0.5f);
    EXPECT_GT(Distance(W(), target), 0.01f) << "half the way is not all of it";
    EXPECT_LT(Angle(arm->Wrist().Rotation(), wanted), Angle(Quat{}, wanted));
}

TEST_F(ArmTest, APoleAlongTheReachKeepsThePresentBendAndAStraightArmFallsBackOnWorldUpOrRight) {
    Bend();
    const Vec3 s = S();
    const Vec3 target = s + Vec3{0.1f, -0.3f, 0.25f};
    const Vec3 present = BendOf(s, E(), target);
    Vec3 joint, wrist;
    arm->SolvePositions(target, target - s, joint, wrist);
    EXPECT_THAT(BendOf(s, joint, target), IsNear(present, 1e-3f));

    Straighten();
    struct Case {
        Vec3 toward;
        Vec3 fallback;  // crossed with the reach
    };
    // The normalized y is about -0.28 in the first reach and -0.98 in the second. Crossing a
    // nearly vertical reach with up would leave almost nothing, so right serves there. The
    // products point along {-1, 0, 0.2} and {0, 0.2, 1}.
    for (const Case& c : {Case{{0.2f, -0.3f, 1}, axis::up}, Case{{0.1f, -1, 0.2f}, axis::right}}) {
        const Vec3 along = Normalized(c.toward);
        PointArm(along);
        ASSERT_GT(Dot(Normalized(W() - s), along), 0.99999f) << "the arm is straight along the reach";
        // At 0.8 of the full length the elbow has to stand out, which gives BendOf a clear
        // direction to measure.
        arm->SolvePositions(s + along * (a + b) * 0.8f, along, joint, wrist);
        EXPECT_THAT(BendOf(s, joint, wrist), IsNear(Normalized(Cross(along, c.fallback)), 1e-3f)) << c.toward.y;
    }
}

TEST_F(HeroTest, TheCombatPoseHoldsThePistolAlongTheLineOfFireWithTheLeftPalmOnItsGrip) {
    hero->handOffset = {0.05f, 0.04f, 0.38f};  // within the bare rig's reach of both shoulders
    camera->Follow(*hero, 0, true, 1);
    RunFrames(1);
    const Vec3 aim = laser->HorizontalAim();
    const Quat along = LookRotation(aim);
    const Node& pistol = *hero->pistol;
    EXPECT_GT(Dot(pistol.Rotation() * -axis::right, aim), 0.9999f) << "the barrel";
    EXPECT_GT(Dot(laser->Direction(), aim), 0.9999f);
    EXPECT_THAT(animator->Bone(HumanBone::RightHand)->Position(),
                IsNear(hero->ChestPosition() + along * hero->handOffset, 1e-3f));
    const Node& left = *animator->Bone(HumanBone::LeftHand);
    EXPECT_THAT(left.TransformPoint({-0.091f, 0.027f, 0}), IsNear(pistol.TransformPoint(hero->supportGrip), 1e-3f))
        << "the left palm";
}

TEST_F(HeroTest, TheKnifeShowsFromSeventeenToEightyFourPercentOfAKnifeActionAndThePistolOtherwise) {
    hero->PlayAction("Left", 1);
    int shown = 0;
    while (hero->ActionProgress() < 1) {
        RunFrames(1);
        const float p = hero->ActionProgress();
        const bool knife = p >= 0.17f && p <= 0.84f;
        ASSERT_EQ(hero->dagger->IsActiveSelf(), knife) << p;
        ASSERT_EQ(hero->pistol->IsActiveSelf(), !knife) << p;
        shown += knife ? 1 : 0;
    }
    // A one second action at 60 frames a second gives 40.2 frames; the tolerance allows for where
    // frames fall at both ends.
    EXPECT_NEAR(shown, 0.67 * 60, 2);
    hero->EndAction();
    hero->PlayAction("Reload", 1);
    RunFor(0.5);
    EXPECT_FALSE(hero->dagger->IsActiveSelf()) << "only a knife action draws it";
}

TEST(ZombieKnife, TheArmHoldsFullWeightJustPastTheContactAndTheReachIsDrawnBackByThreeQuarters) {
    struct Case {
        float progress;
        float weight;  // -1: between 0 and 1
        float reach;
    };
    constexpr float between = -1;
    // The weight leaves 0 before the reach does and returns to it later. At 0.47 the arm is still
    // held fully while the reach already draws back, and at 0.77 the reach is 0 with some weight
    // left.
    for (const Case& c : {Case{0, 0, 0}, Case{0.07f, 0, 0}, Case{0.12f, between, 0}, Case{0.3f, between, between},
                          Case{0.42f, 1, 1}, Case{0.44f, 1, 1}, Case{0.46f, 1, 1}, Case{0.47f, 1, between},
                          Case{0.6f, between, between}, Case{0.77f, between, 0}, Case{0.95f, 0, 0}, Case{1, 0, 0}}) {
        const ZombieHero::KnifeTiming timing = ZombieHero::KnifeTimingAt(c.progress, 0.42f);
        for (const auto [got, wanted] : {std::pair{timing.weight, c.weight}, {timing.reach, c.reach}}) {
            if (wanted == between) {
                EXPECT_GT(got, 0.001f) << c.progress;
                EXPECT_LT(got, 0.999f) << c.progress;
            } else {
                EXPECT_NEAR(got, wanted, 1e-6f) << c.progress;
            }
        }
    }
}

TEST_F(HeroTest, AtTheContactTheKnifeArmDrivesTheBladeThroughTheHead) {
    // The zombie stands below the street so that its head, 1.7 m up on it, is at the origin: 1.5 m above the
    // avatar's feet and 0.45 m ahead of them, within the rig's reach, so that the avatar strikes where it stands.
    ZombieEnemy& zombie = AddZombie({0, -1.7f, 0});
    const Vec3 contact = zombie.HeadPoint();
    anchor->SetPosition(contact + Vec3{0, -1.5f, -0.45f});
    WalkFrame({});
    Node& head = world.CreateNode("Skull", contact);
    const Collider& skull = AddSphereCollider(head, 0.09f);

    hero->StepIntoStrike(zombie, 0.42f);
    hero->PlayAction("Right", 0.6f);
    float nearestTip = infinity;
    bool touchedEarly = false, touchedAtContact = false;
    while (hero->ActionProgress() < 1) {
        WalkFrame({});
        const float p = hero->ActionProgress();
        const bool touches = hero->BladeTouches(skull);
        if (p < 0.15f) touchedEarly |= touches;
        // At 60 frames a second a 0.6 second action moves on about 0.028 a frame, so this span of
        // 0.04 holds at least one. Had none been sampled, nearestTip would still be infinity and
        // fail the check below.
        if (p >= 0.42f && p <= 0.46f) {
            touchedAtContact |= touches;
            nearestTip = std::min(nearestTip, Distance(hero->bladeTip->Position(), contact));
        }
    }
    EXPECT_FALSE(touchedEarly) << "drawn back";
    EXPECT_TRUE(touchedAtContact);
    EXPECT_NEAR(nearestTip, hero->knifeFollowThrough, 0.02f) << "the tip goes a little beyond the contact point";
}

TEST_F(HeroTest, OnceTheKnifePoseIsReadyTheGripNeverTurnsFasterThanItsLimit) {
    ZombieEnemy& zombie = AddZombie({0, 0, 1.2f});
    hero->StepIntoStrike(zombie, 0.42f);
    // Three seconds outlast the 121 frames run here, so the action is in progress throughout.
    hero->PlayAction("Right", 3);
    RunFrames(1);
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
        // The avatar jumps from side to side of the head, far faster than a wrist may follow.
        if (i % 10 == 0) hero->GetNode().SetPosition({i % 20 == 0 ? 1.0f : -1.0f, 0, -0.5f});
        const Quat before = hero->KnifeGrip();
        RunFrames(1);
        const float turned = Angle(before, hero->KnifeGrip());
        fastest = std::max(fastest, turned);
        ASSERT_LE(turned, hero->knifeWristTurnSpeed * frameSeconds + 0.01f) << i;
    }
    // Without this check a grip that stood still would pass.
    EXPECT_GT(fastest, 3) << "the grip did turn";
}

}  // namespace
}  // namespace ZombieHeroTesting
