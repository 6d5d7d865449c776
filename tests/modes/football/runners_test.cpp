/*
 * Checks who runs for a kicked ball and what he does when he gets there: the choice of receiver,
 * the handing on of a run, offside at the kick, reaction time, saves and tackles. The tests place
 * players by hand, lay a ball path with `Kick`, move the ball along it with `FlyFor`, and then
 * call `match->runners` directly. The flight's clock and the world's clock are separate, so a test
 * has to advance whichever one the rule depends on.
 */
#include "modes/football/ai/football_runners.h"
#include "support_fixture.h"

namespace FootballRunnersTesting {
namespace {

class FootballRunnersTest : public FootballSquadTest {
protected:
    /// A straight ground kick from `from` along `direction` that rolls to rest the whole range away.
    void Kick(Vec3 from, Vec3 direction) {
        // This sets up the flight and nothing else. What belongs to one kick, such as the offside
        // list and the opponents' challenge, is renewed by `SelectRunners`, which a test must call
        // itself. The heading is normalized before the path is built, so `direction` may have any
        // length but zero.
        match->start = from;
        match->heading = Normalized(direction);
        match->path = FootballBallPath(from, match->heading, range, 0, match->ballHeight, match->ballSpeed,
                                       match->kickLift, match->gravity, match->bounce, match->turfSpeedRetention);
        match->flightTime = 0;
        match->ball->SetPosition(from);
    }

    /// The ball `seconds` into its flight.
    void FlyFor(float seconds) {
        // The time counts from the kick, not from the previous call. Clock and ball are set
        // together so that the ball stays on its path; no frame is run.
        match->flightTime = seconds;
        match->ball->SetPosition(match->path.Position(seconds));
    }
};

TEST_F(FootballRunnersTest, TheAimedReceiverIsTheTeammateNearestTheTrackBeyondTwoAndAHalfMetres) {
    OpenTheLine();
    FootballPlayer& kicker = Mate({0, 0, 0});
    match->owner = kicker;
    FootballPlayer& tooClose = Mate({0, 0, 2.5f});  // 0.8 × 3.2 = 2.56 m ahead is the least
    FootballPlayer& offTheLine = Mate({1, 0, 10});
    FootballPlayer& onTheLine = Mate({0.2f, 0, 12});
    Kick(At(kicker), axis::forward);

    // Distance from the track decides, not distance from the kicker: 0.2 m off at 12 m beats 1 m
    // off at 10 m. The man at 2.5 m is exactly on the line, but falls short of the 2.56 m minimum.
    EXPECT_EQ(match->runners.PickIntendedReceiver().Get(), &onTheLine);
    onTheLine.GetNode().SetActive(false);
    EXPECT_EQ(match->runners.PickIntendedReceiver().Get(), &offTheLine);
    offTheLine.GetNode().SetActive(false);
    EXPECT_EQ(match->runners.PickIntendedReceiver(), match->rules.PickRunner(true))
        << "with nobody near the track, the best interceptor";
    EXPECT_EQ(match->rules.PickRunner(true).Get(), &tooClose);
}

TEST_F(FootballRunnersTest, IransRunIsHandedOnOnlyOnceTheBallHasGoneByTheRunner) {
    OpenTheLine();
    FootballPlayer& kicker = Mate({0, 0, -1});
    match->owner = kicker;
    FootballPlayer& runner = Mate({4, 0, 4});
    FootballPlayer& better = Mate({0, 0, 12});
    Kick({0, 0, 0}, axis::forward);
    match->homeRunner = runner;

    FlyFor(0.2f);
    // The other man is already the better interceptor, so the runner keeps his run because the
    // ball has not passed him, not for want of a rival.
    ASSERT_EQ(match->rules.PickRunner(true).Get(), &better);
    match->runners.ReviewReceiver();
    EXPECT_EQ(match->homeRunner.Get(), &runner) << "the ball has yet to reach him";

    // The ball is now past the runner, but `FlyFor` leaves the world's clock alone, so this review
    // falls within the interval begun by the last one. `RunFor` then lets the interval run out.
    FlyFor(0.8f);
    match->runners.ReviewReceiver();
    EXPECT_EQ(match->homeRunner.Get(), &runner) << "no second look within 0.16 s";
    RunFor(0.2);
    match->runners.ReviewReceiver();
    EXPECT_EQ(match->homeRunner.Get(), &better);
    EXPECT_FALSE(match->supportSlots.Contains(PlayerHandle(better))) << "the support is planned round him";
    EXPECT_TRUE(match->supportSlots.Contains(PlayerHandle(runner)));
}

TEST_F(FootballRunnersTest, TheFirstKickOfACornerOrAThrowInCatchesNobodyOffside) {
    // The second-last opponent sets the line at z = 10, so the teammate at 11 is beyond it and the
    // one at 9 is not. The same positions serve both passes, which leaves the exemption as the
    // sole difference.
    Opponent({0, 0, 10});
    Opponent({5, 0, 20});
    FootballPlayer& kicker = Mate({0, 0, 0});
    match->owner = kicker;
    FootballPlayer& beyond = Mate({3, 0, 11});
    Mate({-3, 0, 9});
    Kick(At(kicker), axis::forward);

    for (const bool setPiece : {true, false}) {
        match->exemptRestart = setPiece;
        match->runners.SelectRunners();
        EXPECT_FALSE(match->exemptRestart) << "the exemption ends with the first kick";
        if (setPiece) {
            EXPECT_TRUE(match->offsideAtKick.empty());
        } else {
            ASSERT_EQ(match->offsideAtKick.size(), 1u);
            EXPECT_EQ(match->offsideAtKick[0].Get(), &beyond);
        }
    }
}

TEST_F(FootballRunnersTest, AnOpponentAwayFromTheBallWaitsForItsReactionAndOneBesideItGoesAtOnce) {
    Kick({0, 0, 0}, axis::forward);
    FootballPlayer& far = Opponent({0, 0, -10});
    FootballPlayer& near = Opponent({0, 0, -2});  // within 2.8 × 0.75 = 2.1 m on the Easy row
    // Ten steps take about 0.17 s, well short of this half second, so the distant opponent must
    // stand still while the near one moves. The later `RunFor(0.5)` takes the clock past it.
    match->defenderStartsAt = FootballGameplayManager::Now() + 0.5f;

    const Vec3 ground = Flattened(match->ball->Position());
    const auto step = [&] {
        RunFrames(1);
        match->runners.MoveRunner(far, ground, false, 1.0f / 60);
        match->runners.MoveRunner(near, ground, false, 1.0f / 60);
    };
    for (int i = 0; i < 10; ++i) step();
    EXPECT_THAT(At(far), IsNear(Vec3{0, 0, -10}, 1e-5f));
    EXPECT_GT(Distance(At(near), Vec3{0, 0, -2}), 0.05f);

    RunFor(0.5);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_GT(Distance(At(far), Vec3{0, 0, -10}), 0.05f) << "it has reacted";
}

TEST_F(FootballRunnersTest, TheKeepersSaveFollowsWhereAndHowTheBallArrives) {
    struct Case {
        Vec3 local;  // the predicted ball in the keeper's frame
        float height, flatSpeed, reach;
        const char* save;
    };
    // Scoop and Block differ in speed alone, 2 against 8 m/s. Each of the last three rows changes
    // one input of the Block row, namely the place, the height to 2.4 m or the reach to 4.3 m, and
    // that is enough to lose the block.
    const Case cases[] = {
        {{0.8f, 0, 0.3f}, 0.5f, 10, 2, "Dive"},  {{-0.8f, 0, 0.3f}, 0.5f, 10, 2, "Dive"},
        {{0.2f, 0, 0.5f}, 1.3f, 10, 2, "Catch"}, {{0.2f, 0, 0.5f}, 0.3f, 2, 2, "Scoop"},
        {{0.2f, 0, 0.5f}, 0.3f, 8, 2, "Block"},  {{1.2f, 0, 1.2f}, 0.3f, 8, 2, ""},
        {{0.2f, 0, 0.5f}, 2.4f, 8, 2, ""},       {{0.2f, 0, 0.5f}, 0.3f, 8, 4.3f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootballRunners::KeeperSave(c.local, c.height, c.flatSpeed, c.reach), c.save)
            << c.local.x << ", " << c.local.z << " at " << c.height << " m, " << c.flatSpeed << " m/s";
}

TEST_F(FootballRunnersTest, AKeeperFacingALowHardShotBlocksItOnce) {
    Kick({0, 0, 40}, axis::forward);
    FootballPlayer& keeper = Add(FootballPlayer::Role::EnemyKeeper, {0, 0, 48});
    // Saves are judged in the keeper's own frame, so he has to face the ball for it to arrive in
    // front of him. The shot comes straight along his line, which rules out a dive.
    keeper.GetNode().SetRotation(LookRotation(-axis::forward));
    match->defendingKeeper = keeper;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Each pass moves the flight on by one frame by hand and then lets the keeper react,
            // until he challenges or 3 s have gone.
            FlyFor(match->flightTime + 1.0f / 60);
            match->runners.MoveRunner(keeper, Flattened(match->ball->Position()), false, 1.0f / 60);
            return match->attemptedChallenge;
        },
        3));
    EXPECT_TRUE(keeper.Challenging());
    EXPECT_EQ(keeper.AnimationState(), "Block");
    EXPECT_LT(Distance(Flattened(match->ball->Position()), At(keeper)), 4.3f) << "not before the ball is near";
}

TEST_F(FootballRunnersTest, AnOutfieldRunnerTacklesALowBallBesideItOncePerKick) {
    Kick({0, 0, 0}, axis::forward);
    FlyFor(1);
    // The scene needs a ball low enough to tackle, so a change to the kick's tuning shows up here
    // first.
    ASSERT_LT(match->ball->Position().y, 0.9f);
    const Vec3 ground = Flattened(match->ball->Position());
    FootballPlayer& first = Opponent(ground + Vec3{1, 0, 0});
    FootballPlayer& second = Opponent(ground + Vec3{-1, 0, 0});

    // Both stand 1 m from the ball and could tackle, so the order of the calls decides. The flag
    // lies on the match, not on the player, and the first challenge uses it up for the whole side.
    match->runners.MoveRunner(first, ground, false, 1.0f / 60);
    match->runners.MoveRunner(second, ground, false, 1.0f / 60);
    EXPECT_TRUE(match->attemptedChallenge);
    EXPECT_TRUE(first.Challenging());
    EXPECT_FALSE(second.Challenging()) << "the opponents have one challenge a kick";

    Kick({0, 0, 0}, axis::forward);
    // `Kick` alone would leave the flag set; choosing the runners for the new kick clears it.
    match->runners.SelectRunners();
    EXPECT_FALSE(match->attemptedChallenge) << "the next kick gives them another";
}

}  // namespace
}  // namespace FootballRunnersTesting
