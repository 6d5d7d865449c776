#include "modes/football/ai/football_support_run.h"
#include "support_fixture.h"

namespace FootballSupportTesting {
namespace {

class FootballSupportTest : public FootballSquadTest {
protected:
    /// The planned slots in planning order, each as its angle from `forward` (degrees) and its share of the range.
    std::vector<Vec2> SlotShapes(Vec3 anchor, Vec3 forward) const {
        std::vector<Vec2> shapes;
        for (const auto& [player, slot] : match->supportSlots) {
            const Vec3 offset = slot - anchor;
            shapes.emplace_back(DeltaAngle(YawOf(forward), YawOf(offset)), Length(offset) / range);
        }
        return shapes;
    }

    void ExpectShapes(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) const {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(actual[k].x, expected[k].x, 0.01f) << "slot " << k;
            EXPECT_NEAR(actual[k].y, expected[k].y, 1e-3f) << "slot " << k;
        }
    }
};

TEST_F(FootballSupportTest, OpenPlaySlotsFanOutAheadThenWideThenBehindTheHolder) {
    OpenTheLine();
    const Vec3 anchor{0, 0, -20};
    FootballPlayer& holder = Mate(anchor);
    for (int i = 0; i < 8; ++i) Mate({-28.0f + 8.0f * static_cast<float>(i), 0, -45});
    Add(FootballPlayer::Role::Keeper, {0, 0, -50});  // keeps goal, gets no slot

    match->supportPlan.PlanSupport(anchor, &holder);
    const float wide = 0.78f * 0.76f;
    ExpectShapes(SlotShapes(anchor, axis::forward), {{-52, 0.76f},
                                                     {0, 0.76f},
                                                     {52, 0.76f},
                                                     {-100, wide},
                                                     {-33.333f, wide},
                                                     {33.333f, wide},
                                                     {100, wide},
                                                     {145, 0.43f}});
    EXPECT_EQ(match->nextSupport, FootballGameplayManager::Now()) << "the first review runs at once";
}

TEST_F(FootballSupportTest, ACornerFansTwoGroupsAlongTheRestartDirection) {
    OpenTheLine();
    match->exemptRestart = true;
    match->restartChoice = FootballRestartKind::Corner;
    match->restartForward = Normalized(Vec3{-1, 0, -1});
    const Vec3 anchor{20, 0, 30};
    FootballPlayer& taker = Mate(anchor);
    for (int i = 0; i < 5; ++i) Mate({-10.0f + 3.0f * static_cast<float>(i), 0, 0});

    match->supportPlan.PlanSupport(anchor, &taker);
    ExpectShapes(SlotShapes(anchor, match->restartForward),
                 {{-32, 0.82f}, {0, 0.82f}, {32, 0.82f}, {-25, 0.65f * 0.76f}, {25, 0.65f * 0.76f}});
}

TEST_F(FootballSupportTest, NearGoalTheFirstSupportersCrowdBothSidesOfTheGoalMouth) {
    Opponent({-5, 0, 52});
    Opponent({5, 0, 52.5f});
    const Vec3 anchor{2, 0, 48};
    FootballPlayer& holder = Mate(anchor);
    for (int i = 0; i < 5; ++i) Mate({-10.0f + 5.0f * static_cast<float>(i), 0, 30});

    match->supportPlan.PlanSupport(anchor, &holder);
    // Four metres ahead of the holder but never nearer than 2 m to the goal line, then 1 m ahead; the fifth drops
    // behind on the holder's far side.
    const std::vector<Vec3> expected{{-8, 0, 50.5f}, {8, 0, 50.5f}, {-9.2f, 0, 49}, {9.2f, 0, 49}, {-6, 0, 45}};
    std::vector<Vec3> slots;
    for (const auto& [player, slot] : match->supportSlots) slots.push_back(slot);
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_THAT(slots[k], IsNear(expected[k], 1e-3f)) << k;
}

TEST_F(FootballSupportTest, ASpotBeyondTheOffsideLineIsPulledBackBehindIt) {
    Opponent({0, 0, 10});
    Opponent({5, 0, 20});
    FootballPlayer& holder = Mate({0, 0, 0});
    FootballPlayer& runner = Mate({0, 0, -5});

    match->supportPlan.PlanSupport(At(holder), &holder);
    EXPECT_NEAR(match->supportSlots.Find(PlayerHandle(runner))->z, 10 - 0.85f, 1e-4f);
    EXPECT_LE(runner.SupportTarget.z, 10 - 0.85f + 1e-4f);
}

TEST_F(FootballSupportTest, AnArrivedSupporterStandingOffsideStartsMovingAgain) {
    Opponent({0, 0, 10});
    Opponent({5, 0, 20});
    const Vec3 holder{0, 0, 0};
    struct Case {
        float z;  // the supporter's spot, and where it stands 0.95 m in front of it
        bool staysArrived;
    };
    for (const Case c : {Case{8, true}, Case{9.15f, false}}) {
        FootballPlayer& p = Mate({5, 0, c.z + 0.95f});
        p.SupportTarget = {5, 0, c.z};
        match->rules.SupportClock(p).arrived = true;

        match->supportRun.MoveSupport(p, holder, 1.0f / 60);
        EXPECT_EQ(match->rules.SupportClock(p).arrived, c.staysArrived) << "spot at z " << c.z;
        p.GetNode().SetActive(false);
    }
}

TEST_F(FootballSupportTest, OfTwoSpotsTooCloseTheAimedReceiverOrElseTheLowerIdentifierKeepsItsOwn) {
    OpenTheLine();
    const Vec3 anchor{0, 0, -10};
    for (const bool aimed : {false, true}) {
        FootballPlayer& lower = Mate({-2, 0, 0});
        FootballPlayer& higher = Mate({2.3f - 2, 0, 0});
        ASSERT_LT(lower.GetNode().Id(), higher.GetNode().Id());
        match->supportSlots.Clear();
        match->supportSlots[lower] = At(lower);
        match->supportSlots[higher] = At(higher);
        match->heldPassOption = aimed ? PlayerHandle(higher) : PlayerHandle();
        match->nextSupport = 0;

        match->supportPlan.RefreshSupport(anchor);
        FootballPlayer& keeps = aimed ? higher : lower;
        FootballPlayer& yields = aimed ? lower : higher;
        EXPECT_THAT(keeps.SupportTarget, IsNear(At(keeps), 1e-6f)) << "aimed " << aimed;
        EXPECT_GE(Distance(yields.SupportTarget, keeps.SupportTarget), 2.4f) << "aimed " << aimed;
        lower.GetNode().SetActive(false);
        higher.GetNode().SetActive(false);
    }
}

TEST_F(FootballSupportTest, ASupporterWhoseLaneStaysBlockedMovesToMoreSpaceUnlessTheHeldKickIsAimedAtHim) {
    OpenTheLine();
    const Vec3 anchor{0, 0, 0};
    FootballPlayer& holder = Mate(anchor);
    match->owner = holder;
    FootballPlayer& outlet = Mate({0, 0, 12});
    Opponent({0, 0, 6});  // in the lane
    match->supportSlots[outlet] = At(outlet);
    FootballSupportTiming& clock = match->rules.SupportClock(outlet);
    clock.arrived = true;
    clock.roamAt = 100;  // so only the blocked lane can move him

    const auto review = [&] {
        match->nextSupport = 0;
        match->supportPlan.RefreshSupport(anchor);
    };
    review();
    EXPECT_EQ(clock.blockedSince, FootballGameplayManager::Now());
    EXPECT_THAT(clock.blockedWait, testing::AllOf(testing::Ge(1.6f), testing::Le(2.3f)));

    RunFor(1.5);
    review();
    EXPECT_THAT(outlet.SupportTarget, IsNear(At(outlet), 1e-6f)) << "not blocked for long enough yet";

    RunFor(1);
    match->holding = true;
    match->heldPassOption = outlet;
    review();
    EXPECT_THAT(outlet.SupportTarget, IsNear(At(outlet), 1e-6f)) << "the aimed receiver keeps his spot";

    match->holding = false;
    review();
    EXPECT_GT(Distance(outlet.SupportTarget, At(outlet)), 1);
    EXPECT_FALSE(match->supportPlan.PassingLaneBlocked(anchor, outlet.SupportTarget));
    EXPECT_FALSE(clock.arrived) << "he runs again";
}

TEST_F(FootballSupportTest, ASupporterJogsNearItsSpotAndSprintsToOneFarAwayWhenBehindThePlay) {
    const Vec3 anchor{0, 0, 0};
    const float jog = 2.6f, sprint = 8 * (1 + 0.65f * 0.35f);  // no running upgrade yet
    struct Case {
        Vec3 at, spot;
        float pace;
    };
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, -3.5f}, jog},  // near its spot
        {{0, 0, -5}, {0, 0, 5}, sprint},   // a quarter of the range behind the holder, far from its spot
        {{0, 0, 8}, {10, 0, 8}, jog},      // far from its spot, but ahead of the play and near the holder
        {{0, 0, -5}, {0, 0, -1}, jog + 0.5f * (8 * (1 + 0.65f * 0.175f) - jog)},  // half urgent at 4 m
    };
    for (const Case& c : cases) {
        FootballPlayer& p = Mate(c.at);
        p.SupportTarget = c.spot;
        EXPECT_NEAR(match->supportRun.SupportPace(p, anchor), c.pace, 1e-4f) << c.at.z << " to " << c.spot.z;
    }
}

TEST_F(FootballSupportTest, ARunPastTheHolderBendsRoundHimOnTheRunnersOwnSide) {
    const float clearance = 3.2f;
    // Running up the pitch a metre to the holder's left: out to 1.5 clearances on the left, a clearance ahead.
    EXPECT_THAT(FootballSupportRun::BendRoundHolder({0, 0, -10}, {0, 0, 10}, {1, 0, 0}, clearance),
                IsNear(Vec3{1 - 1.5f * clearance, 0, clearance}, 1e-4f));
    EXPECT_THAT(FootballSupportRun::BendRoundHolder({2, 0, -10}, {2, 0, 10}, {1, 0, 0}, clearance),
                IsNear(Vec3{1 + 1.5f * clearance, 0, clearance}, 1e-4f));
    // A run that keeps its distance, or ends short of the holder, goes straight.
    EXPECT_THAT(FootballSupportRun::BendRoundHolder({5, 0, -10}, {5, 0, 10}, {1, 0, 0}, clearance),
                IsNear(Vec3{5, 0, 10}, 1e-6f));
    EXPECT_THAT(FootballSupportRun::BendRoundHolder({0, 0, -10}, {0, 0, -5}, {1, 0, 0}, clearance),
                IsNear(Vec3{0, 0, -5}, 1e-6f));
}

}  // namespace
}  // namespace FootballSupportTesting
