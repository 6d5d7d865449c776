/*
 * Checks how a round begins: `DrawRestartSpots` draws five candidate spots, `PickRestart` chooses
 * one by weight and difficulty, and the round's setup hands the ball to a taker facing into play.
 * The spots, the weights and the numbers of `FootballRestartKind` share one order, so an index
 * means the same restart throughout. The draws come from the shared `Rng()`, which some tests copy
 * beforehand to replay and predict them. The placing of a player on a free random spot is tested
 * in the same way.
 */
#include <array>
#include <cmath>

#include "engine/math/random.h"
#include "modes/football/match_fixture.h"

namespace {

using Kind = FootballRestartKind;

class FootballRoundStartTest : public FootballMatchTest {
protected:
    /// How often each restart comes up in `draws` rounds' roulettes.
    std::array<int, 5> Tally(const FootballGameplayManager& match, int draws) {
        // Each round of the tally draws new spots as well as a new pick, since a spot's distance
        // from the goal can change its share.
        std::array<int, 5> counts{};
        for (int i = 0; i < draws; ++i) {
            const auto drawn = match.roundStart.DrawRestartSpots();
            ++counts[static_cast<int>(match.roundStart.PickRestart(drawn.spots))];
        }
        return counts;
    }

    // The first round is played during setup, so this has to run from `configure`; weights changed
    // after `Begin` would come too late for it. The array below must list the weights in the
    // enum's order.
    static void OnlyWeight(FootballGameplayManager& m, Kind kind) {
        m.centreWeight = m.cornerWeight = m.throwInWeight = m.keeperWeight = m.quarterWeight = 0;
        std::array<float*, 5> weights{&m.centreWeight, &m.cornerWeight, &m.throwInWeight, &m.keeperWeight,
                                      &m.quarterWeight};
        *weights[static_cast<int>(kind)] = 1;
    }
};

TEST_F(FootballRoundStartTest, TheRouletteWeighsEachSpotAndTheBiasFavoursSpotsFarFromTheGoal) {
    FootballGameplayManager& match = Begin([](FootballGameplayManager& m) {
        m.centreWeight = m.cornerWeight = m.throwInWeight = m.keeperWeight = m.quarterWeight = 0;
        m.tougherDefenceChance = 0;  // the round plays the chosen row's bias
    });
    // When all weights are zero there is nothing to draw by, and the choice falls back to index 0.
    EXPECT_EQ(Tally(match, 200)[0], 200) << "with no weight at all, the centre spot";

    match.centreWeight = match.cornerWeight = match.throwInWeight = match.keeperWeight = match.quarterWeight = 1;
    constexpr int draws = 5000;
    // Equal weights give 1000 of 5000 draws to each restart. The margin of 200 is about seven
    // standard deviations (√(5000 × 0.2 × 0.8) ≈ 28), so chance hardly ever fails it.
    for (const int count : Tally(match, draws))
        EXPECT_NEAR(count, draws / 5.0, draws / 25.0) << "Easy: by weight alone";

    // The pick reads the difficulty each time, so the change works without a new round.
    settings.gameDifficultyType = GameDifficultyType::Expert;
    const std::array<int, 5> expert = Tally(match, draws);
    // A spot's share is its distance from the goal over the pitch length, plus 0.25, cubed. The
    // keeper's spot is 52.5 + 51.5 = 104 m away and gives about 1.91; the corner, about 34.28 m
    // away, gives 0.19. The keeper's restart should thus come up some ten times as often.
    const float keeper = std::pow(104.0f / 105 + 0.25f, 3.0f);
    const float corner = std::pow(std::hypot(34.28f, 0.28f) / 105 + 0.25f, 3.0f);
    EXPECT_GT(expert[3], draws * 2 / 5) << "the keeper's restart dominates";
    EXPECT_NEAR(static_cast<float>(expert[3]) / static_cast<float>(expert[1]), keeper / corner, 2.5f);
    for (const int kind : {0, 1, 2, 4}) EXPECT_GT(expert[3], expert[kind]);
}

TEST_F(FootballRoundStartTest, TheSpotsLieOnTheirMarksAndTheTakersFaceIntoThePitch) {
    FootballGameplayManager& match = Begin();
    const FootballRoundStart& start = match.roundStart;
    // Both corners have to turn up within the 200 draws; a side that never changed would satisfy
    // all the mirrored checks.
    bool left = false, right = false;
    for (int i = 0; i < 200; ++i) {
        const FootballRoundStart::RestartSpots drawn = start.DrawRestartSpots();
        EXPECT_EQ(drawn.spots[0], Vec3{});
        EXPECT_EQ(drawn.spots[3], (Vec3{0, 0, -51.5f})) << "the keeper's own spot";

        const float side = drawn.cornerBall.x < 0 ? -1.0f : 1.0f;
        (side < 0 ? left : right) = true;
        // The ball lies 0.18 m inside both lines: 34 - 0.18 = 33.82 and 52.5 - 0.18 = 52.32. The
        // kicker stands 0.65 m behind it on the diagonal, 0.4596 m along each axis, which puts him
        // at about 34.28, just off the pitch.
        EXPECT_THAT(drawn.cornerBall, IsNear(Vec3{side * 33.82f, 0, 52.32f}, 1e-4f));
        EXPECT_THAT(drawn.spots[1], IsNear(drawn.cornerBall + Vec3{side * 0.4596f, 0, 0.4596f}, 1e-3f))
            << "the kicker stands behind the ball, outside the corner";
        EXPECT_EQ(start.RestartDirection(Kind::Corner, drawn.spots[1]), (Vec3{-side, 0, -1}));

        const Vec3 throwIn = drawn.spots[2];
        EXPECT_EQ(std::abs(throwIn.x), 34.0f);
        EXPECT_LE(std::abs(throwIn.z), 34.5f);
        // The taker faces across the pitch from his own touchline, turned a little towards the
        // attacked goal at +z. Directions are not unit length here; `restartForward` holds the
        // normalized one.
        EXPECT_EQ(start.RestartDirection(Kind::ThrowIn, throwIn), (Vec3{throwIn.x > 0 ? -1.0f : 1.0f, 0, 0.45f}));

        const Vec3 quarter = drawn.spots[4];
        EXPECT_LE(std::abs(quarter.x), 26.0f);
        EXPECT_LE(std::abs(quarter.z), 44.5f);
        // The spot lies at 17 m across with up to 2 m of jitter, so from 15 to 19 m.
        EXPECT_GE(std::abs(quarter.x), 17 - 2.0f);
        EXPECT_EQ(start.RestartDirection(Kind::QuarterField, quarter), match.Goal() - quarter);
    }
    EXPECT_TRUE(left && right);
}

TEST_F(FootballRoundStartTest, TheCandidateSpotsTakeTheirDrawsInOneFixedOrder) {
    // One seed gives one match only if every draw comes in its turn: the quarter's side and jitter across, then
    // along, the corner's side, the throw-in's side and place.
    FootballGameplayManager& match = Begin();
    // The copy is taken after `Begin`, because setup makes draws of its own.
    Random copy = Rng();
    const auto side = [&copy] { return copy.Value() < 0.5f ? -1.0f : 1.0f; };
    // Each side is drawn in its own statement: C++ leaves the order of operands in one expression
    // open, and a swapped pair of draws would predict another spot.
    const float acrossSide = side();
    const float across = acrossSide * 17 + copy.Range(-2.0f, 2.0f);
    const float alongSide = side();
    const float along = alongSide * 26.25f + copy.Range(-2.0f, 2.0f);
    const float cornerSide = side();
    const float throwInSide = side();
    const float throwInZ = copy.Range(-34.5f, 34.5f);

    const FootballRoundStart::RestartSpots drawn = match.roundStart.DrawRestartSpots();
    EXPECT_THAT(drawn.spots[4], IsNear(Vec3{across, 0, along}, 1e-4f));
    EXPECT_EQ(drawn.cornerBall.x < 0, cornerSide < 0);
    EXPECT_EQ(drawn.spots[2].x, throwInSide * 34);
    EXPECT_NEAR(drawn.spots[2].z, throwInZ, 1e-4f);
    // Equal next values show that both generators have advanced by the same number of draws.
    EXPECT_EQ(Rng().Value(), copy.Value()) << "and no more is drawn";
}

TEST_F(FootballRoundStartTest, TheRestartSetsTheRoundsStateAndGivesTheBallToItsTaker) {
    struct Case {
        Kind kind;
        bool exempt;
        Role receiver;
    };
    for (const Case c :
         {Case{Kind::Corner, true, Role::Teammate}, Case{Kind::ThrowIn, true, Role::Teammate},
          Case{Kind::KeeperRestart, false, Role::Keeper}, Case{Kind::CentreSpot, false, Role::Teammate}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FootballGameplayManager& match = Begin([&](FootballGameplayManager& m) { OnlyWeight(m, c.kind); });
        EXPECT_EQ(match.restartChoice, c.kind);
        EXPECT_EQ(match.IsSetPieceSetup(), c.exempt);
        EXPECT_EQ(match.cornerDefenceActive, c.kind == Kind::Corner);
        EXPECT_EQ(match.throwing, c.kind == Kind::ThrowIn);
        ASSERT_TRUE(match.owner);
        EXPECT_EQ(match.owner->role, c.receiver);
        // The ten teammates fill indices 0 to 9, so the team's own keeper is `players[10]`.
        EXPECT_EQ(match.owner, c.receiver == Role::Keeper ? match.players[10] : match.players[0]);
        EXPECT_NEAR(Length(match.restartForward), 1, 1e-5f);
        EXPECT_THAT(match.owner->GetNode().Forward(), IsNear(match.restartForward, 1e-4f));
        EXPECT_NEAR(match.cornerBallPosition.y, match.ballHeight, 1e-6f);
        // Of the six attacks granted by the fixture, setup has already used one.
        EXPECT_EQ(match.remaining, 5) << "the first attack is counted";
        match.GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(FootballRoundStartTest, ARandomSpotKeepsClearOfEveryoneUnlessFortyDrawsFindNone) {
    FootballGameplayManager& match = Begin();
    for (std::size_t i = 0; i < match.players.size(); ++i) {
        const std::size_t column = i % 5, row = i / 5;  // a grid 6 m apart
        match.players[i]->GetNode().SetPosition(
            {static_cast<float>(column) * 6 - 12, 0, static_cast<float>(row) * 6 - 12});
    }
    FootballPlayer& mover = *match.players.back();
    for (int i = 0; i < 300; ++i) {
        const Vec3 spot = match.roundStart.FreeSpot(mover);
        EXPECT_LE(std::abs(spot.x), 0.45f * 68 + 1e-4f);
        EXPECT_LE(std::abs(spot.z), 0.44f * 105 + 1e-4f);
        EXPECT_EQ(spot.y, 0);
        for (const PlayerHandle& other : match.players) {
            // The mover is skipped because he leaves his old place, which therefore need not stay
            // clear.
            if (other.Get() != &mover) EXPECT_GE(Distance(other->GetNode().Position(), spot), 3);
        }
    }

    // On a pitch too small for anyone to keep clear, the 40th candidate stands.
    match.pitch = {4, 4};
    Random copy = Rng();
    // A candidate takes two draws, x before z. Skipping 39 × 2 = 78 leaves the copy at the 40th.
    for (int i = 0; i < 78; ++i) copy.Value();
    const float x = copy.Range(-0.45f, 0.45f) * 4;
    const float z = copy.Range(-0.44f, 0.44f) * 4;
    EXPECT_EQ(match.roundStart.FreeSpot(mover), (Vec3{x, 0, z}));
    EXPECT_EQ(Rng().Value(), copy.Value()) << "and no more is drawn";
}

}  // namespace
