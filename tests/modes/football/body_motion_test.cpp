/*
 * Checks how a footballer turns, runs, side-steps, challenges and acts, mostly by calling its
 * movement methods directly with a chosen time step. Position, animation state, speed and the time
 * it recovers are read back after each call. Challenges and actions lock the legs for a while, so
 * those tests also advance the world's clock or try to move the player during the lock. Clip
 * lengths are divided by a playing rate of 1.65 to get real seconds.
 */
#include "body_rig.h"

namespace {

using Role = FootballPlayer::Role;

class FootballMotionTest : public FootballBodyTest {};

TEST_F(FootballMotionTest, APlayerTurnsOnTheSpotTowardATargetBehindItBeforeItRuns) {
    FootballPlayer& player = SpawnPlayer();
    const Node& node = player.GetNode();
    const Vec3 target{0, 0, -5};

    // 420 degrees a second: 42 in a tenth, and still too far round for running after 84.
    for (const float turned : {42.0f, 84.0f}) {
        // These calls pass their own time step and the world does not advance, so only the calls
        // themselves turn or move the player.
        player.Move(target, 4.2f, 0.1f);
        EXPECT_NEAR(Angle(node.Forward(), axis::forward), turned, 1e-2f);
        EXPECT_EQ(node.Position(), Vec3{});
        EXPECT_EQ(player.AnimationState(), "Idle");
    }

    // After 126 the target lies 54 degrees off, within the cosine of 0.35: the player speeds up by 12 m/s² and
    // steps that share of its pace.
    player.Move(target, 4.2f, 0.1f);
    EXPECT_EQ(player.AnimationState(), "Run");
    EXPECT_FLOAT_EQ(player.MovementSpeed(), 1.2f);
    // The cosine of 54 degrees is about 0.59, so the step is 0.59 × 1.2 × 0.1, or roughly 0.07 m.
    EXPECT_NEAR(Length(node.Position()), std::cos(54 * degToRad) * 1.2f * 0.1f, 1e-4f);
}

TEST_F(FootballMotionTest, APlayerNearItsTargetRestsRatherThanStepping) {
    // The two limits differ slightly. `MoveFacing` compares squares: 0.12² is 0.0144 and rests,
    // while 0.125² is 0.0156 and steps.
    const struct {
        float distance;
        bool facing;
        bool rests;
    } cases[] = {
        {0.1f, false, true},
        {0.13f, false, false},  // `Move` rests within 0.12 m
        {0.12f, true, true},
        {0.125f, true, false},  // `MoveFacing` within a square of 0.015
    };
    for (const auto& c : cases) {
        // A new player for each case, since speed and animation carry over from one call to the
        // next.
        FootballPlayer& player = SpawnPlayer();
        const Vec3 start{2, 0, 0};
        player.GetNode().SetPosition(start);
        const Vec3 target = start + axis::forward * c.distance;
        if (c.facing) {
            player.MoveFacing(target, 4.2f, {2, 0, 50}, frame);
        } else {
            player.Move(target, 4.2f, frame);
        }
        EXPECT_EQ(player.GetNode().Position() == start, c.rests) << c.distance;
        EXPECT_EQ(player.MovementSpeed() == 0, c.rests) << c.distance;
        if (c.rests) EXPECT_EQ(player.AnimationState(), "Idle");
    }
}

TEST_F(FootballMotionTest, SideStepsChangeOnlyWhenOneAxisClearlyOutweighsTheOther) {
    FootballPlayer& first = SpawnPlayer();
    // The point to face lies 100 m ahead along +z, so the player keeps facing that way and the
    // offset's x and z read directly as right and forward. The offset is taken from where the
    // player now stands, so earlier steps do not distort it.
    const auto stepToward = [](FootballPlayer& player, Vec3 offset) {
        const Vec3 at = player.GetNode().Position();
        player.MoveFacing(at + offset, 1, at + axis::forward * 100.0f, frame);
        return player.AnimationState().value_or("");
    };

    // Neither axis leads by 1.15 times: the first call still picks from forward and back, later ones keep the step.
    EXPECT_EQ(stepToward(first, {-1.1f, 0, -1}), "Back");
    // The offset now points forward and right, yet 1.1 to 1 is too close to call, so the step
    // stays "Back". This hysteresis keeps a diagonal run from flickering between clips.
    EXPECT_EQ(stepToward(first, {1.1f, 0, 1}), "Back");
    EXPECT_EQ(stepToward(first, {2, 0, 1}), "Right");
    EXPECT_EQ(stepToward(first, {-1.1f, 0, 1}), "Right");
    EXPECT_EQ(stepToward(first, {-2, 0, 1}), "Left");
    EXPECT_EQ(stepToward(first, {0.5f, 0, 1}), "Run");

    // A player with no step yet falls back to the forward axis, even though the sideways one is
    // slightly larger.
    FootballPlayer& second = SpawnPlayer();
    EXPECT_EQ(stepToward(second, {1.1f, 0, 1}), "Run");
}

TEST_F(FootballMotionTest, ChallengesPlayTheirClipForTheirOwnLength) {
    // The side of a dive follows the target: facing +z, a negative x is to the left. The length
    // depends on the role as well as the clip, as a keeper's "Block" lasts 2.63 s and a teammate's
    // 1.1 s.
    const struct {
        Role role;
        const char* state;
        Vec3 target;
        const char* played;
        float clipSeconds;
    } cases[] = {
        {Role::Keeper, "Dive", {-1, 0, 0.5f}, "DiveLeft", 3.15f},
        {Role::EnemyKeeper, "Dive", {1, 0, 0.5f}, "Dive", 3.15f},
        {Role::Keeper, "Block", {0, 0, 1}, "Block", 2.63f},
        {Role::Keeper, "Catch", {0, 0, 1}, "Catch", 2.03f},
        {Role::EnemyKeeper, "Scoop", {0, 0, 1}, "Scoop", 2.5f},
        {Role::Chaser, "Tackle", {0, 0, 1}, "Tackle", 1.1f},
        {Role::Teammate, "Block", {0, 0, 1}, "Block", 1.1f},
    };
    for (const auto& c : cases) {
        FootballPlayer& player = SpawnPlayer(c.role);
        player.Challenge(c.state, c.target);
        EXPECT_EQ(player.AnimationState(), c.played);
        // No frame runs inside the loop, so `Now()` is still the moment of the challenge. A dive
        // of 3.15 s then recovers after about 1.91 s.
        EXPECT_FLOAT_EQ(player.RecoverUntil(), Now() + c.clipSeconds / 1.65f) << c.state;
        EXPECT_TRUE(player.Challenging());
    }
    // At the rate of 1.65, the lunge takes about 0.242 s of real time, just under this wait.
    RunFor(0.25);  // a lunge lasts 0.4 s of clip time
    for (const auto& player : world.FindAll<FootballPlayer>()) EXPECT_FALSE(player->Challenging());
}

TEST_F(FootballMotionTest, ATackleLungesAtMostAStrideAndEndsByStandingUp) {
    FootballPlayer& player = SpawnPlayer(Role::Chaser);
    const Node& node = player.GetNode();
    const Vec3 elsewhere{0, 0, 20};
    // Asks for a run on every frame, so that a player standing still shows that the lock holds and
    // not that nobody asked it to move.
    const auto moveFor = [&](double seconds) {
        for (int i = 0; i < RoundToInt(seconds * 60); ++i) {
            player.Move(elsewhere, 4.2f, frame);
            RunFrames(1);
        }
    };

    player.Challenge("Tackle", {3, 0, 0});
    moveFor(0.5);
    // The target is 3 m away, but the lunge stops after 1.15 m.
    EXPECT_THAT(node.Position(), IsNear(Vec3{1.15f, 0, 0}, 1e-4f));
    moveFor(0.2);  // the clip has played 1.1 s of its time
    EXPECT_EQ(player.AnimationState(), "StandUp");
    EXPECT_THAT(node.Position(), IsNear(Vec3{1.15f, 0, 0}, 1e-4f));
    // Standing up takes about 0.33 s of real time after the tackle's 0.67 s, which leaves some 0.3
    // s of these 1.3 s for moving.
    moveFor(0.6);  // 0.55 s of clip time to stand, then a turn toward the target and a few strides
    EXPECT_GT(node.Position().z, 0.05f);
}

TEST_F(FootballMotionTest, ActionsLockTheLegsForTheirClipAtTheirRate) {
    // The clip holds the hips at the height the rig already gives them.
    const AnimationClip clip{1, true, {{.node = "rig:Hips", .positions = {{0, 1, 0}}}}};
    const AnimationGraph graph{{{.name = "Idle", .clip = &clip}, {.name = "Kick", .clip = &clip}}};
    FootballPlayer& player = SpawnPlayer(Role::Teammate, true);
    player.animator = player.GetNode().GetChild("Model").Add<Animator>([&](Animator& a) { a.graph = &graph; });

    player.PrepareThrowIn();
    EXPECT_TRUE(player.WaitingToThrow());
    // Starting an action also ends the wait for a throw-in. Its lock is the clip time over the
    // rate: 0.33 / 1.65 is 0.2 s, and at the rate of 3.3 below it is 0.1 s.
    player.Action("Kick", 0.33f, 0, 0);  // a rate of 0 is the player's own
    EXPECT_FALSE(player.WaitingToThrow());
    EXPECT_EQ(player.AnimationState(), "Kick");
    EXPECT_FLOAT_EQ(player.animator->speed, 1.65f);
    EXPECT_FLOAT_EQ(player.RecoverUntil(), Now() + 0.2f);

    player.Action("Kick", 0.33f, 3.3f, 0);
    EXPECT_FLOAT_EQ(player.animator->speed, 3.3f);
    EXPECT_FLOAT_EQ(player.RecoverUntil(), Now() + 0.1f);

    // No time has passed since the kick began, so the legs are still locked and the call must not
    // move the player.
    player.Move({0, 0, 5}, 4.2f, frame);
    EXPECT_EQ(player.GetNode().Position(), Vec3{});
}

TEST_F(FootballMotionTest, TheModelStaysOverThePlayerWhateverTheHipsDriftAcrossTheGround) {
    FootballPlayer& player = SpawnPlayer(Role::Teammate, true);
    player.GetNode().SetPosition({4, 0, 7});
    // The sideways drift has to be cancelled while the height of 1.1 m is kept, since a clip may
    // raise or lower the hips.
    player.hips->SetLocalPosition({0.3f, 1.1f, -0.2f});
    RunFrames(1);
    EXPECT_THAT(player.hips->Position(), IsNear(Vec3{4, 1.1f, 7}, 1e-5f));
    // A second frame shows that the correction settles and does not add up.
    RunFrames(1);
    EXPECT_THAT(player.hips->Position(), IsNear(Vec3{4, 1.1f, 7}, 1e-5f));
}

}  // namespace

namespace {

// Both answers depend on the role alone, so a player without a node or a world is enough.
TEST(FootballRoleTest, RolesTellTheSideAndTheGoalkeepers) {
    const struct {
        FootballPlayer::Role role;
        bool friendly;
        bool goalkeeper;
    } cases[] = {
        {Role::Teammate, true, false}, {Role::Keeper, true, true},        {Role::Stationary, false, false},
        {Role::Chaser, false, false},  {Role::Anticipator, false, false}, {Role::EnemyKeeper, false, true},
    };
    for (const auto& c : cases) {
        FootballPlayer player;
        player.role = c.role;
        EXPECT_EQ(player.Friendly(), c.friendly) << static_cast<int>(c.role);
        EXPECT_EQ(player.Goalkeeper(), c.goalkeeper) << static_cast<int>(c.role);
    }
}

}  // namespace
