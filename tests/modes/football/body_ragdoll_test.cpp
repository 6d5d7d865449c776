/*
 * Checks that a strike turns a rigged player into a ragdoll and that placing the player undoes it
 * completely. The fixture spawns one rigged chaser, and `Pose` records the local transforms of its
 * model before and after. One test follows the fall, a repeated strike and the recovery; the other
 * removes every outside force to see whether the body parts push one another.
 */
#include "body_rig.h"
#include "engine/physics/physics.h"
#include "modes/football/body/football_ragdoll.h"

namespace {

struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    // Compares exactly, so a restored pose has to be the saved values and not merely close to
    // them.
    bool operator==(const LocalPose&) const = default;
};

class FootballRagdollTest : public FootballBodyTest {
protected:
    // Members are initialised in the order they are declared, so `player` has to come before
    // `marker`, which is looked up in it.
    FootballPlayer& player = SpawnPlayer(FootballPlayer::Role::Chaser, true);
    Node& marker = player.GetNode().GetChild("Team marker");

    // Local values do not change with the player's place, so a pose taken at the origin can be
    // compared with one taken at (5, 0, 5).
    std::vector<LocalPose> Pose() const {
        std::vector<LocalPose> pose;
        player.visualRoot->Visit(
            [&](const Node& node) { pose.push_back({node.LocalPosition(), node.LocalRotation(), node.LocalScale()}); });
        return pose;
    }
};

TEST_F(FootballRagdollTest, AKnockDownThrowsThePlayerOnceAndThePlacingStandsItUpInThePoseItFellFrom) {
    // Gives the pose a scale and a rotation of its own, so that restoring positions alone would
    // fail.
    player.GetNode().GetChild("rig:LeftForeArm").SetLocalScale({1.2f, 0.9f, 1});
    player.GetNode().GetChild("rig:Head").SetLocalRotation(Euler(10, 20, 0));
    const std::vector<LocalPose> standing = Pose();
    const Vec3 hipsAt = player.hips->Position();

    player.KnockDown({0, 0, -1}, 8, 5);
    const FootballRagdoll& ragdoll = *player.Ragdoll();
    ASSERT_EQ(ragdoll.Bodies().size(), 11u);
    EXPECT_TRUE(ragdoll.Fallen());
    EXPECT_FALSE(player.Available());
    EXPECT_FALSE(marker.IsActive());
    std::vector<Vec3> thrown;
    for (const auto& body : ragdoll.Bodies()) {
        EXPECT_GT(body->Velocity().z, 0);  // away from the strike behind
        thrown.push_back(body->Velocity());
    }

    player.KnockDown({0, 0, -1}, 8, 5);  // a second strike on a fallen player adds nothing
    for (std::size_t i = 0; i < thrown.size(); ++i) EXPECT_EQ(ragdoll.Bodies()[i]->Velocity(), thrown[i]);
    EXPECT_EQ(ragdoll.Bodies().size(), 11u);

    RunFor(0.5);
    // Makes sure the body really fell; otherwise the restored pose below would prove nothing.
    EXPECT_GT(Distance(player.hips->Position(), hipsAt), 0.3f);

    player.Place({5, 0, 5});
    EXPECT_FALSE(ragdoll.Fallen());
    EXPECT_TRUE(player.Available());
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(Pose(), standing);
    // The pose also has to survive further frames, in which leftover physics could still disturb
    // it.
    RunFrames(2);
    EXPECT_EQ(Pose(), standing);
    EXPECT_THAT(player.hips->Position(), IsNear(Vec3{5, 1, 5}, 1e-5f));
}

TEST_F(FootballRagdollTest, TheRagdollsOwnCapsulesNeverPushOneAnother) {
    // With no weight and no blast, the overlapping thighs would only move if they collided.
    Service<Physics>().gravity = {};
    std::vector<Vec3> before;
    player.visualRoot->Visit([&](const Node& node) { before.push_back(node.Position()); });

    player.KnockDown({0, 0, -1}, 0, 5);
    RunFor(1);
    std::size_t i = 0;
    // Both visits walk the same unchanged tree, so the running index pairs each node with its own
    // earlier position.
    player.visualRoot->Visit([&](const Node& node) { EXPECT_THAT(node.Position(), IsNear(before[i++], 1e-3f)); });
}

}  // namespace
