/*
 * Tests the animator on a small humanoid built bone by bone: finding bones by role, masked and
 * weighted layers, separate fades, foot, body and look goals, and the order in which all this is
 * written. The clips hold fixed poses, so the expected angles can be worked out by hand. In a
 * frame the animator poses the bones, calls the goal component for each layer that shows, and
 * applies the goals; a component added later may then move bones. The tests set the goal callback,
 * run frames, and read the bones back.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace {

using enum HumanBone;

/// Sets the goals that a test asks for, and notes each pass.
class Goals final : public Component, public IIKGoals {
public:
    // Does nothing until a test replaces it. Many tests assign lambdas that hold references to
    // their own locals, so no frame may run once those locals are gone.
    std::function<void(Animator&, int layer)> set = [](Animator&, int) {};
    std::vector<int> passes;

    // The layer is noted before the callback runs, so the record of passes is complete whatever
    // the callback does.
    void SetIKGoals(Animator& animator, int layer) override {
        passes.push_back(layer);
        set(animator, layer);
    }
};

/// After the animator, notes where it left the head, moves the head aside, and looks for it there at once.
class HeadMover final : public Component {
public:
    Handle<Node> head;
    std::vector<Vec3> animated;
    std::vector<float> distancesFromAbove;  // of the hit, or -1 for a miss

protected:
    // The position is read before it is changed, so it shows what the animator wrote this frame.
    // The ray is cast in the same call, with no physics step between, so the collider has to
    // follow its node at once.
    void OnLateFrame() override {
        animated.push_back(head->LocalPosition());
        head->SetLocalPosition(head->LocalPosition() + Vec3{1, 0, 0});
        const auto hit = Service<Physics>().Raycast({head->Position() + Vec3{0, 5, 0}, -axis::up}, 10);
        // A hit on something other than the head counts as a miss.
        distancesFromAbove.push_back(hit && hit->collider->GetNode().IsWithin(*head) ? hit->distance : -1);
    }
};

// Gives each named bone a single rotation key, so the pose is the same at every moment of the clip
// and no check depends on how long it has played. An empty vector gives the unturned pose.
AnimationClip Turns(std::vector<std::pair<std::string, Vec3>> turns) {
    AnimationClip clip{1, true};
    for (const auto& [node, euler] : turns) clip.tracks.push_back({.node = "rig:" + node, .rotations = {Euler(euler)}});
    return clip;
}

// What each clip does to the bones that tell them apart.
constexpr Vec3 strideThigh{-30, 0, 0};
constexpr Vec3 strideKnee{40, 0, 0};
// The stride and the wave turn the arm about the same axis, to 30 and 150 degrees, so a blend of
// the two is a plain sum: they lie 120 degrees apart.
constexpr Vec3 strideArm{0, 0, 30};
constexpr Vec3 waveArm{0, 0, 150};
constexpr Vec3 waveSpine{0, -20, 0};

/// A small humanoid, every bone prefixed "rig:", standing on its node's origin and facing +z.
class AnimatorRigTest : public WorldTest {
protected:
    // A scale other than 1 makes a mix-up of model units and world units show in the results.
    static constexpr float modelScale = 2;

    const AnimationClip standing = Turns({{"Spine", {}}, {"LeftThigh", {}}, {"RightUpperArm", {}}});
    const AnimationClip striding = Turns({{"Spine", {0, 10, 0}},
                                          {"LeftThigh", strideThigh},
                                          {"LeftShin", strideKnee},
                                          {"RightThigh", {20, 0, 0}},
                                          {"RightUpperArm", strideArm}});
    const AnimationClip armsDown = Turns({{"Spine", {}}, {"RightUpperArm", {}}});
    // The thigh turn lies outside the upper layer's mask on purpose: if the mask let it through,
    // the left leg would leave the stride.
    const AnimationClip waving = Turns({{"Spine", waveSpine}, {"RightUpperArm", waveArm}, {"LeftThigh", {50, 0, 0}}});

    // The graph keeps the addresses of the clips, so they have to be declared above it; members
    // are initialized in the order of their declaration.
    const AnimationGraph graph = [this] {
        AnimationGraph made{{{.name = "Stand", .clip = &standing}, {.name = "Stride", .clip = &striding}}};
        // Naming the spine also covers the bones below it, such as the arms, while the legs hang
        // from the hips and stay with the base layer.
        made.AddLayer({.name = "Upper Actions",
                       .states = {{.name = "Arms Down", .clip = &armsDown}, {.name = "Wave", .clip = &waving}},
                       .mask = {"Spine"}});
        // Bones are named without the "rig:" that their nodes carry, so the lookup has to cope
        // with the prefix.
        made.SetHumanoid({{Hips, "Hips"},
                          {Spine, "Spine"},
                          {Chest, "Chest"},
                          {Neck, "Neck"},
                          {Head, "Head"},
                          {LeftUpperArm, "LeftUpperArm"},
                          {RightUpperArm, "RightUpperArm"},
                          {LeftForearm, "LeftForearm"},
                          {RightForearm, "RightForearm"},
                          {LeftHand, "LeftHand"},
                          {RightHand, "RightHand"},
                          {LeftThigh, "LeftThigh"},
                          {RightThigh, "RightThigh"},
                          {LeftShin, "LeftShin"},
                          {RightShin, "RightShin"},
                          {LeftFoot, "LeftFoot"},
                          {RightFoot, "RightFoot"},
                          {LeftToes, "LeftToes"},
                          {RightToes, "RightToes"},
                          {RightFinger, "RightIndex1"}});
        return made;
    }();

    static Node& AddBone(Node& parent, const std::string& name, Vec3 position) {
        return parent.AddChild("rig:" + name, position);
    }

    static void AddLeg(Node& hips, const std::string& side, float x) {
        // Two lengths of 0.42 below hips at 0.9 put the foot at 0.06, and the toes, another 0.06
        // down, rest exactly at the height of the model's origin.
        Node& shin = AddBone(AddBone(hips, side + "Thigh", {x, 0, 0}), side + "Shin", {0, -0.42f, 0});
        AddBone(AddBone(shin, side + "Foot", {0, -0.42f, 0}), side + "Toes", {0, -0.06f, 0.12f});
    }

    // Returns the hand, so that the caller can add fingers to the right one only.
    static Node& AddArm(Node& chest, const std::string& side, float x) {
        Node& forearm = AddBone(AddBone(chest, side + "UpperArm", {x, 0.15f, 0}), side + "Forearm", {0, -0.27f, 0});
        return AddBone(forearm, side + "Hand", {0, -0.25f, 0});
    }

    // Spawned by a member initializer, so it has to come after the graph it points to and before
    // the references taken from it below. The place away from the origin tells world positions
    // from local ones.
    Node& model = Spawn(
        [this](Node& node) {
            node.SetLocalScale(modelScale);
            Node& hips = AddBone(node, "Hips", {0, 0.9f, 0});
            Node& chest = AddBone(AddBone(hips, "Spine", {0, 0.1f, 0}), "Chest", {0, 0.2f, 0});
            AddBone(AddBone(chest, "Neck", {0, 0.2f, 0}), "Head", {0, 0.1f, 0});
            AddArm(chest, "Left", -0.2f);
            AddBone(AddBone(AddArm(chest, "Right", 0.2f), "RightIndex1", {0, -0.1f, 0}), "RightIndex2", {0, -0.04f, 0});
            AddLeg(hips, "Left", -0.1f);
            AddLeg(hips, "Right", 0.1f);
            auto& animator = node.Add<Animator>();
            animator.graph = &graph;
            animator.ikGoals = node.Add<Goals>();
        },
        {1, 0, 2});
    Animator& animator = model.Get<Animator>();
    Goals& goals = model.Get<Goals>();
    const int upper = animator.LayerIndex("Upper Actions");

    // The turn keeps the model's axes apart from the world's, so a goal solved in the wrong space
    // would miss.
    void SetUp() override { model.SetRotation(Euler(0, 40, 0)); }

    // Dereferences without a check, so it may be asked only for roles that the graph maps.
    Node& BoneOf(HumanBone role) { return *animator.Bone(role); }

    /// Where the animation alone puts a bone, in the world.
    Vec3 AnimatedPosition(HumanBone role) {
        // Taking the goals away for one frame leaves the plain animation on the whole skeleton. It
        // stays there until the next frame, so a caller can read further bones right after this
        // one.
        animator.ikGoals = nullptr;
        RunFrames(1);
        animator.ikGoals = goals;
        return BoneOf(role).Position();
    }

    /// The way a bone faces, which at rest is the model's forward.
    Vec3 Facing(HumanBone role) { return BoneOf(role).Rotation() * axis::forward; }
};

TEST_F(AnimatorRigTest, FindsTheBonesByRoleAfterThePrefix) {
    EXPECT_EQ(BoneOf(LeftFoot).name, "rig:LeftFoot");
    EXPECT_EQ(BoneOf(Chest).name, "rig:Chest");
    // One child, RightIndex2, shows that the role found the first joint of the finger and not its
    // tip.
    EXPECT_EQ(BoneOf(RightFinger).Children().size(), 1);
    // The feet stand 6 cm above the soles, twice that as drawn.
    EXPECT_NEAR(animator.FeetBottomHeight(), 0.06f * modelScale, 1e-5f);
    EXPECT_EQ(upper, 1);
    // An unknown layer name gives a marker value rather than an error.
    EXPECT_EQ(animator.LayerIndex("Lower Actions"), AnimationGraph::none);
}

TEST_F(AnimatorRigTest, AMaskedLayerOverridesItsBonesByItsWeightAndLeavesTheLegsToTheBase) {
    animator.Play("Stride");
    animator.Play(upper, "Wave");
    animator.SetLayerWeight(upper, 1);
    RunFrames(1);
    EXPECT_EQ(BoneOf(LeftThigh).LocalRotation(), Euler(strideThigh));
    EXPECT_EQ(BoneOf(LeftShin).LocalRotation(), Euler(strideKnee));
    EXPECT_EQ(BoneOf(RightUpperArm).LocalRotation(), Euler(waveArm));
    EXPECT_EQ(BoneOf(Spine).LocalRotation(), Euler(waveSpine));

    animator.SetLayerWeight(upper, 0.5f);
    RunFrames(1);
    EXPECT_EQ(BoneOf(LeftThigh).LocalRotation(), Euler(strideThigh));
    // Half of the 120 degrees between the stride's arm at 30 and the wave's at 150 is 60.
    EXPECT_NEAR(Angle(BoneOf(RightUpperArm).LocalRotation(), Euler(strideArm)), 60, 0.01f);

    animator.SetLayerWeight(upper, 0);
    RunFrames(1);
    EXPECT_EQ(BoneOf(RightUpperArm).LocalRotation(), Euler(strideArm));
    // The base layer ignores the request and stays at full weight, as there is nothing beneath it
    // to show.
    animator.SetLayerWeight(AnimationGraph::baseLayer, 0);
    EXPECT_EQ(animator.LayerWeight(AnimationGraph::baseLayer), 1);
}

TEST_F(AnimatorRigTest, EachLayerPlaysAndFadesOnItsOwn) {
    animator.SetLayerWeight(upper, 1);
    animator.CrossFade(upper, "Wave", 0.5f);
    RunFor(0.25);
    EXPECT_TRUE(animator.InTransition(upper));
    EXPECT_EQ(animator.NextState(upper), "Wave");
    // Without a layer the call asks about the base layer, which has not begun to fade.
    EXPECT_FALSE(animator.InTransition());
    EXPECT_EQ(animator.CurrentState(), "Stand");
    // Half way through the 0.5 s fade the arm has gone from 0 to half of 150 degrees.
    EXPECT_NEAR(Angle(BoneOf(RightUpperArm).LocalRotation(), Quat{}), 75, 0.5f);

    animator.CrossFade("Stride", 0.2f);
    // Ends both fades: the upper one reaches its 0.5 s, and the base one, begun 0.25 s later,
    // needs only 0.2 s.
    RunFor(0.25);
    EXPECT_FALSE(animator.InTransition(upper));
    EXPECT_EQ(animator.CurrentState(upper), "Wave");
    EXPECT_EQ(animator.CurrentState(), "Stride");
    EXPECT_EQ(BoneOf(RightUpperArm).LocalRotation(), Euler(waveArm));
    EXPECT_EQ(BoneOf(LeftThigh).LocalRotation(), Euler(strideThigh));
}

TEST_F(AnimatorRigTest, AFootGoalPutsTheFootOnItToAMillimetreFromWhereTheAnimationHadIt) {
    animator.Play("Stride");
    const Vec3 animated = AnimatedPosition(LeftFoot);
    // Still the pure animation, because AnimatedPosition leaves the skeleton in that pose.
    const Quat animatedTurn = BoneOf(LeftFoot).Rotation();
    std::vector<Vec3> read;
    const Vec3 lift{0, 0.15f, 0.05f};
    goals.set = [&](Animator& posed, int) {
        read.push_back(posed.Bone(LeftFoot)->Position());
        posed.SetFootGoal(BodySide::Left, read.back() + lift, 1);
    };
    // Several frames are needed: if a pass read the foot where the last one had put it, each goal
    // would lie another 0.15 higher than the one before.
    RunFrames(3);
    EXPECT_THAT(read, testing::Each(IsNear(animated, 1e-5f)));  // the pass reads the animation, not the last pass
    EXPECT_THAT(BoneOf(LeftFoot).Position(), IsNear(animated + lift, 1e-3f));
    // The goal gives only a position, so the foot has to keep the turn it had in the animation
    // although the leg above it bends.
    EXPECT_LT(Angle(BoneOf(LeftFoot).Rotation(), animatedTurn), 0.05f);
    // The knee still bends forward, off the line from the hip to the foot.
    const Vec3 hip = model.InverseTransformPoint(BoneOf(LeftThigh).Position());
    const Vec3 knee = model.InverseTransformPoint(BoneOf(LeftShin).Position());
    const Vec3 foot = model.InverseTransformPoint(BoneOf(LeftFoot).Position());
    // Finds the depth of the straight line from hip to foot at the knee's height and asks the knee
    // to be in front of it. With the hip at 0.9, the foot at 0.1 and the knee at 0.5, that is the
    // middle of the line. The margin of 0.05 is in model units, 0.1 in the world.
    EXPECT_GT(knee.z, Lerp(hip.z, foot.z, InverseLerp(hip.y, foot.y, knee.y)) + 0.05f);

    goals.set = [&](Animator& posed, int) {
        // Half weight stops the foot half way between the animation and the goal, which is half of
        // the lift.
        posed.SetFootGoal(BodySide::Left, posed.Bone(LeftFoot)->Position() + lift, 0.5f);
    };
    RunFrames(1);
    EXPECT_THAT(BoneOf(LeftFoot).Position(), IsNear(animated + lift / 2.0f, 1e-3f));
}

TEST_F(AnimatorRigTest, ABodyOffsetMovesTheHipsWhileFootGoalsHoldTheFeet) {
    const Vec3 hips = AnimatedPosition(Hips);
    const Vec3 leftFoot = BoneOf(LeftFoot).Position();
    const Vec3 rightFoot = BoneOf(RightFoot).Position();
    // Downward, because the legs are straight in the standing pose: they can bend to keep the feet
    // in place but could not stretch after rising hips.
    const Vec3 drop{0, -0.12f, 0};
    goals.set = [&](Animator& posed, int) {
        // The feet are read where the animation has them, and those places become the goals, so
        // the lowered hips do not take the feet along.
        const Vec3 left = posed.Bone(LeftFoot)->Position();
        const Vec3 right = posed.Bone(RightFoot)->Position();
        posed.SetBodyOffset(drop);
        posed.SetFootGoal(BodySide::Left, left, 1);
        posed.SetFootGoal(BodySide::Right, right, 1);
    };
    RunFrames(2);
    // The offset counts in world units: the hips sink by 0.12 and not by twice that, in spite of
    // the model's scale.
    EXPECT_THAT(BoneOf(Hips).Position(), IsNear(hips + drop, 1e-5f));
    EXPECT_THAT(BoneOf(LeftFoot).Position(), IsNear(leftFoot, 1e-3f));
    EXPECT_THAT(BoneOf(RightFoot).Position(), IsNear(rightFoot, 1e-3f));
}

TEST_F(AnimatorRigTest, LooksAtAPointWithTheBodyAndTheHeadByTheirWeights) {
    // Given in the model's space, to one side, above and in front, so both a sideways and an
    // upward turn are needed.
    const Vec3 target = model.TransformPoint({-3, 4, 6});
    const auto lookWith = [&](float weight, float body, float head) {
        // Copies the weights, since the goal callback lives on after this helper has returned.
        goals.set = [=](Animator& posed, int) { posed.SetLookAt(target, weight, body, head); };
        RunFrames(1);
    };
    // Measured from the bone's own position, because the head and the chest see the target in
    // different directions.
    const auto angleToTarget = [&](HumanBone role) { return Angle(Facing(role), target - BoneOf(role).Position()); };

    lookWith(1, 0, 1);
    EXPECT_LT(angleToTarget(Head), 0.1f);
    // With no body weight the chest must stay well off the target, so the head has done all the
    // turning.
    EXPECT_GT(angleToTarget(Chest), 20);

    lookWith(1, 1, 0);
    EXPECT_LT(angleToTarget(Chest), 0.1f);

    // Zero weight turns nothing in spite of full body and head shares, which gives the animation's
    // own angle to compare with.
    lookWith(0, 1, 1);
    const float away = angleToTarget(Head);
    // Half weight must close about half of that angle.
    lookWith(0.5f, 0, 1);
    EXPECT_NEAR(angleToTarget(Head), away / 2, 1);
}

TEST_F(AnimatorRigTest, AnIKPassFollowsEachLayerThatShowsOnThatLayersOwnPose) {
    animator.Play("Stride");
    animator.Play(upper, "Wave");
    std::vector<Quat> armInPass;
    goals.set = [&](Animator& posed, int) { armInPass.push_back(posed.Bone(RightUpperArm)->LocalRotation()); };
    RunFrames(1);
    // The upper layer plays a state but has no weight yet, so it gets no pass.
    EXPECT_THAT(goals.passes, testing::ElementsAre(0));

    animator.SetLayerWeight(upper, 0.3f);
    goals.passes.clear();
    armInPass.clear();
    RunFrames(1);
    EXPECT_THAT(goals.passes, testing::ElementsAre(0, 1));
    // The second pass sees the wave's arm in full, at 150 degrees. Had it been blended at 0.3
    // already, the arm would stand at 30 + 0.3 × 120 = 66.
    EXPECT_THAT(armInPass, testing::ElementsAre(Euler(strideArm), Euler(waveArm)));
}

TEST_F(AnimatorRigTest, BonesMovedAfterTheAnimatorAreSeenAtOnceAndWrittenAfreshNextFrame) {
    Node& head = BoneOf(Head);
    AddSphereCollider(head, 0.1f);
    // Added after the animator, so that it moves the head once the animation has been written.
    auto& mover = model.Add<HeadMover>();
    mover.head = head;
    RunFrames(3);
    // No clip moves the head, yet its position has to be restored every frame; otherwise the
    // second entry would already be off by 1 in x.
    EXPECT_THAT(mover.animated, testing::Each(IsNear(Vec3{0, 0.1f, 0}, 1e-6f)));
    // The radius of 0.1 is drawn as 0.2, so a ray from 5 above the centre meets the sphere after
    // 4.8.
    EXPECT_THAT(mover.distancesFromAbove, testing::Each(testing::FloatNear(5 - 0.1f * modelScale, 1e-3f)));
}

}  // namespace
