#include "body_rig.h"

namespace {

constexpr float ball = 0.11f;

/// One sphere of radius 0.13 at the origin, and a capsule of radius 0.19 from (5, 0, 0) up to (5, 1, 0).
class FootballContactTest : public FootballBodyTest {
protected:
    FootballContactTest() {
        Node& root = Spawn([](Node&) {});
        shapes.contactBones = {root.AddChild("Foot")};
        shapes.contactRadii = {0.13f};
        shapes.segmentStarts = {root.AddChild("Hips", {5, 0, 0})};
        shapes.segmentEnds = {root.AddChild("Spine2", {5, 1, 0})};
        shapes.segmentRadii = {0.19f};
    }

    float Sweep(Vec3 from, Vec3 to, Vec3 playerShift = {}) const {
        return shapes.TimeToControl(from, to, {}, playerShift, ball);
    }

    FootballContactShapes shapes;
};

TEST_F(FootballContactTest, ABallSweptPastTheBodyTouchesItAtTheFirstFractionOfTheStep) {
    // Sphere: the ball's centre comes within 0.24 of the origin after 0.76 of its 2 m.
    EXPECT_NEAR(Sweep({0, 0, -1}, {0, 0, 1}), 0.38f, 1e-5f);
    // The bones stand where the player has just stepped to. One who stepped 0.5 m toward the ball began 1.5 m from
    // it and closed 2.5 m; one who stepped 0.5 m away from it began 0.5 m from it and closed 1.5 m.
    EXPECT_NEAR(Sweep({0, 0, -1}, {0, 0, 1}, {0, 0, -0.5f}), 1.26f / 2.5f, 1e-5f);
    EXPECT_NEAR(Sweep({0, 0, -1}, {0, 0, 1}, {0, 0, 0.5f}), 0.26f / 1.5f, 1e-5f);
    // Capsule side: the ball crosses the axis at half its height and touches at 0.7 of 2 m.
    EXPECT_NEAR(Sweep({4, 0.5f, 0}, {6, 0.5f, 0}), 0.35f, 1e-5f);
    // Above the top the side does not count, and the rounded end at (5, 1, 0) is met instead.
    EXPECT_NEAR(Sweep({4, 1.2f, 0}, {6, 1.2f, 0}), (2 - std::sqrt(0.2f)) / 4, 1e-5f);
}

TEST_F(FootballContactTest, ABallThatStartsInsideAShapeIsControlledAtOnceAndOneThatMissesNever) {
    const struct {
        Vec3 from, to, playerShift;
        float expected;
    } cases[] = {
        {{0.2f, 0, 0}, {5, 0.5f, -3}, {}, 0},           // overlapping the sphere, though it would meet the capsule
        {{4.8f, 0.5f, 0}, {4.8f, 3, 0}, {}, 0},         // inside the capsule
        {{0.5f, 0, 0}, {2, 0, 0}, {}, infinity},        // moving away
        {{0.5f, 0, 0}, {0.5f, 0, 0}, {}, infinity},     // still
        {{0.5f, 0, -2}, {0.5f, 0, 2}, {}, infinity},    // passing wide
        {{0, 0, -2}, {0, 0, -1.5f}, {}, infinity},      // short of it within the step
        {{0, 0, -2}, {0, 0, -1}, {0, 0, 1}, infinity},  // moving with the player
        {{2, 0.5f, 0}, {3.5f, 0.5f, 0}, {}, infinity},  // short of the capsule
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sweep(c.from, c.to, c.playerShift), c.expected) << c.from.x << " " << c.from.z;
    }
}

TEST_F(FootballContactTest, ShapesComeFromEveryBoneByItsNameAfterTheRigPrefix) {
    Node& root = Spawn([](Node& node) {
        Node& hips = node.AddChild("rig:Hips");
        Node& chest = hips.AddChild("a:b:Spine2", {0, 0.4f, 0});
        chest.SetActive(false);
        chest.AddChild("Neck", {0, 0.3f, 0});
        hips.AddChild("LeftToeBase");
        hips.AddChild("rig:LeftToeBase", {0.1f, 0, 0});
    });
    FootballContactShapes built;
    built.Build(root, 0.2f, 0.1f, false);

    EXPECT_THAT(built.contactRadii, testing::ElementsAre(0.23f, 0.13f, 0.13f));
    EXPECT_EQ(built.contactBones[0], Handle<Node>(root.GetChild("a:b:Spine2")));
    EXPECT_EQ(built.leftFoot->Position().x, 0.1f);  // the last of that name
    EXPECT_THAT(built.segmentRadii, testing::ElementsAre(0.2f, 0.2f * 0.85f));
}

TEST_F(FootballContactTest, OnlyGoalkeepersTouchTheBallWithTheirHandsAndArms) {
    const FootballPlayer& outfield = SpawnPlayer(FootballPlayer::Role::Chaser, true);
    const FootballPlayer& keeper = SpawnPlayer(FootballPlayer::Role::EnemyKeeper, true);

    // In the rig's order: the chest and head, the arms, then the left leg and the right.
    EXPECT_THAT(outfield.Shapes().contactRadii,
                testing::ElementsAre(0.23f, 0.16f, 0.15f, 0.13f, 0.13f, 0.15f, 0.13f, 0.13f));
    EXPECT_THAT(keeper.Shapes().contactRadii,
                testing::ElementsAre(0.23f, 0.16f, 0.14f, 0.14f, 0.15f, 0.13f, 0.13f, 0.15f, 0.13f, 0.13f));
    const float torso = 0.19f, leg = 0.11f;
    EXPECT_THAT(outfield.Shapes().segmentRadii,
                testing::ElementsAre(torso, torso * 0.85f, leg, leg * 0.85f, leg, leg * 0.85f));
    EXPECT_THAT(keeper.Shapes().segmentRadii, testing::ElementsAre(torso, torso * 0.85f, leg, leg * 0.85f, 0.085f,
                                                                   0.065f, leg, leg * 0.85f, 0.085f, 0.065f));
}

}  // namespace
