#include "engine/animation/two_bone.h"

#include "support/world_test.h"

namespace {

constexpr float upper = 0.45f;
constexpr float lower = 0.4f;

TEST(TwoBoneReachTest, ReachesWhatItCanWithTheJointTowardTheBendAndStretchesForTheRest) {
    const Vec3 bend{0, 0, 1};
    struct Case {
        Vec3 target;
        float reached;  // the distance from the root at which the end stops
    };
    const Case cases[] = {
        {{0, -0.6f, 0}, 0.6f},                                   // straight down, well within reach
        {{0.3f, -0.5f, 0.2f}, Length(Vec3{0.3f, -0.5f, 0.2f})},  // askew
        {{0, -2, 0}, upper + lower},                             // too far: the limb points at it, straight
        {{0, -0.01f, 0}, upper - lower + 1e-3f},                 // too near: folded as far as it goes
    };
    for (const auto& [target, reached] : cases) {
        SCOPED_TRACE(testing::Message() << "target " << target.x << ", " << target.y << ", " << target.z);
        const TwoBoneReach reach = TwoBoneReach::Solve(target, upper, lower, bend);
        EXPECT_THAT(reach.end, IsNear(Normalized(target) * reached, 1e-5f));
        EXPECT_NEAR(Length(reach.joint), upper, 1e-5f);
        EXPECT_NEAR(Distance(reach.joint, reach.end), lower, 1e-5f);
        // In the plane of the target and the bend, on the bend's side of the line to the target.
        EXPECT_NEAR(Dot(reach.joint, reach.side), 0, 1e-5f);
        const Vec3 outward = bend - reach.along * Dot(bend, reach.along);
        EXPECT_GE(Dot(reach.joint, outward), 0);
        if (reached < upper + lower) EXPECT_GT(Dot(reach.joint, outward), 0.01f);
    }
}

class TwoBoneTest : public WorldTest {
protected:
    // A leg hanging straight below a turned, scaled parent, as bones of a model stand.
    Node& model = Spawn(
        [](Node& node) {
            node.SetLocalScale(1.35f);
            node.AddChild("Thigh", {0, 0.9f, 0}).AddChild("Shin", {0, -upper, 0}).AddChild("Foot", {0, -lower, 0});
        },
        {2, 0, 3});
    Node& thigh = model.GetChild("Thigh");
    Node& shin = model.GetChild("Shin");
    Node& foot = model.GetChild("Foot");

    void SetUp() override {
        model.SetRotation(Euler(0, 30, 0));
        foot.SetLocalRotation(Euler(10, 20, 0));
    }
};

TEST_F(TwoBoneTest, PutsTheEndOnTheTargetToAMillimetreWithTheJointTowardThePole) {
    const Vec3 target = model.TransformPoint({0.1f, 0.4f, 0.15f});
    const Vec3 pole = model.TransformPoint({0, 0.5f, 2});  // in front, where a knee goes
    const Quat footTurn = foot.Rotation();
    const float legLengths[] = {Distance(thigh.Position(), shin.Position()),
                                Distance(shin.Position(), foot.Position())};

    SolveTwoBone(thigh, shin, foot, target, pole);
    EXPECT_THAT(foot.Position(), IsNear(target, 1e-3f));
    EXPECT_GT(model.InverseTransformPoint(shin.Position()).z, 0.05f);
    EXPECT_LT(Angle(foot.Rotation(), footTurn), 0.01f);
    EXPECT_NEAR(Distance(thigh.Position(), shin.Position()), legLengths[0], 1e-4f);
    EXPECT_NEAR(Distance(shin.Position(), foot.Position()), legLengths[1], 1e-4f);

    // With the pole behind, the joint bends the other way.
    SolveTwoBone(thigh, shin, foot, target, model.TransformPoint({0, 0.5f, -2}));
    EXPECT_THAT(foot.Position(), IsNear(target, 1e-3f));
    EXPECT_LT(model.InverseTransformPoint(shin.Position()).z, -0.05f);
}

TEST_F(TwoBoneTest, AWeightTakesTheEndThatShareOfTheWay) {
    const Vec3 start = foot.Position();
    const Vec3 target = model.TransformPoint({0.2f, 0.45f, 0});
    SolveTwoBone(thigh, shin, foot, target, model.TransformPoint({0, 0.5f, 2}), 0.5f);
    EXPECT_THAT(foot.Position(), IsNear((start + target) / 2.0f, 1e-3f));

    const Vec3 now = foot.Position();
    SolveTwoBone(thigh, shin, foot, target, model.TransformPoint({0, 0.5f, 2}), 0);
    EXPECT_EQ(foot.Position(), now);
}

}  // namespace
