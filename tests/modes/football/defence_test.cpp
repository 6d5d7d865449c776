/*
 * Checks where defenders are told to stand, by placing footballers by hand, setting the match's
 * fields directly and calling the positioning one step at a time. The assignments decide who
 * presses, marks or holds a line, the slots turn such a job into a point on the pitch, and the
 * defenders turn that point into a target to run to, subject to a reaction time. They share lists
 * and clocks kept by the match, so a test fills the players and the shape before it asks for a
 * spot.
 */
#include <algorithm>

#include "modes/football/defence_fixture.h"

namespace {

constexpr float goalZ = 52.5f;

/// The defenders' positioning on a few players placed by hand.
class FootballDefenceShapeTest : public FootballDefenceTest {
protected:
    FootballDefenceShapeTest() { match->phase = FootballPhase::Possession; }

    /// One step of the defender's positioning, and the spot its job asks for.
    Vec3 WantedSpot(FootballPlayer& d, Vec3 holder) {
        // The step lasts zero seconds, so the spot is worked out without the defender covering
        // ground. The clock's primaryTarget holds the new spot even while the reaction to it is
        // still pending.
        match->defenders.Defend(d, holder, 0);
        return match->rules.DefenderClock(d).primaryTarget;
    }

    /// A template that builds a bare footballer of that role and pace.
    static Template Footballer(Role role, float speed) {
        // Role and speed are captured by value, because the template is stored in the match and
        // run after this call has returned.
        return [=](Node& node) {
            node.Add<FootballPlayer>([&](FootballPlayer& p) {
                p.role = role;
                p.speed = speed;
            });
        };
    }

    int Count(Role role) const {
        return static_cast<int>(
            std::ranges::count_if(match->players, [&](const PlayerHandle& p) { return p->role == role; }));
    }

    const FootballPlayer* MarkOf(const FootballPlayer& defender) const {
        // The key is a handle, which is built from a non-const player. The cast serves the lookup
        // alone and nothing is changed through it.
        const PlayerHandle* target = match->marks.Find(PlayerHandle(const_cast<FootballPlayer&>(defender)));
        return target ? target->Get() : nullptr;
    }
};

struct KeeperCase {
    const char* name;
    Vec3 aim, holder, expected;
};

TEST_F(FootballDefenceShapeTest, TheKeeperStandsBetweenTheBallAndWhereTheAimCrossesHisLine) {
    const float post = 0.43f * 7.32f;
    // The keeper's depth shrinks with the ball's distance: 1.1 + 2.5 * (1 - distance / 25). At 10
    // m that is 2.6 m, at 22.59 m about 1.34 m, and the last row, 56 m out, stays at 1.1 m.
    const float sidewaysDepth = 1.1f + 2.5f * (1 - Length(Vec2{2, 22.5f}) / 25);
    // The second aim crosses the goal line at x = 3.66 and the keeper covers 0.7 of that, 2.562. A
    // sideways or backward aim has no crossing, so the holder's own x is used: 2 stays 2, while 20
    // is cut to the limit of 3.148.
    const KeeperCase cases[] = {
        {"straight at goal from 10 m", {0, 0, 1}, {0, 0, goalZ - 10}, {0, 0, goalZ - 2.6f}},
        {"at a post from straight in front",
         Normalized(Vec3{3.66f, 0, 10}),
         {0, 0, goalZ - 10},
         {2.562f, 0, goalZ - 2.6f}},
        {"sideways, far out", {1, 0, 0}, {2, 0, goalZ - 22.5f}, {2, 0, goalZ - sidewaysDepth}},
        {"backward, wide", {0, 0, -1}, {20, 0, 0}, {post, 0, goalZ - 1.1f}},
    };
    for (const KeeperCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new keeper, since one that had already read an aim would hold on to it
        // for his reaction time.
        FootballPlayer& keeper = AddPlayer(Role::EnemyKeeper, {0, 0, goalZ});
        match->targetDirection = c.aim;
        match->defenders.Defend(keeper, c.holder, 0);
        EXPECT_THAT(*match->defensiveTargets.Find(keeper), IsNear(c.expected, 1e-3f));
    }
}

TEST_F(FootballDefenceShapeTest, TheKeeperReadsANewAimOnlyAfterHisReactionTime) {
    FootballPlayer& keeper = AddPlayer(Role::EnemyKeeper, {0, 0, goalZ});
    const Vec3 holder{0, 0, goalZ - 10};
    match->defenders.Defend(keeper, holder, 0);
    match->targetDirection = Normalized(Vec3{3.66f, 0, 10});
    match->defenders.Defend(keeper, holder, 0);
    EXPECT_FLOAT_EQ(match->defensiveTargets.Find(keeper)->x, 0);

    RunFor(match->rules.KeeperReaction() + 0.05f);
    match->defenders.Defend(keeper, holder, 0);
    EXPECT_NEAR(match->defensiveTargets.Find(keeper)->x, 2.562f, 1e-3f);
}

TEST_F(FootballDefenceShapeTest, TheBackLineStands8MApartSlidingWithTheHolderButNeverWideOf14M) {
    struct Line {
        int size;
        Vec3 holder;
        std::vector<Vec3> expected;
    };
    // The line is centred on 0.45 of the holder's x. For x = 30 that is 13.5, which gives 5.5,
    // 13.5 and 21.5, and the last is cut to 14. The depth follows the holder too: 17 m off the
    // goal line when he is at z = 0, 4 m when he is at 45.
    const Line lines[] = {
        {1, {10, 0, 0}, {{4.5f, 0, goalZ - 17}}},
        {2, {10, 0, 0}, {{0.5f, 0, goalZ - 17}, {8.5f, 0, goalZ - 17}}},
        {3, {30, 0, 45}, {{5.5f, 0, goalZ - 4}, {13.5f, 0, goalZ - 4}, {14, 0, goalZ - 4}}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.size);
        match->players.clear();
        match->backLine.clear();
        std::vector<FootballPlayer*> guards;
        for (int i = 0; i < line.size; ++i) {
            guards.push_back(&Opponent(line.expected[i]));
            match->backLine.emplace_back(*guards.back());
        }
        // A second loop, because a guard's spot depends on how many are in the line: asked too
        // early, the first of two would get 4.5 instead of 0.5.
        for (int i = 0; i < line.size; ++i)
            EXPECT_THAT(WantedSpot(*guards[i], line.holder), IsNear(line.expected[i], 1e-4f));
    }
}

TEST_F(FootballDefenceShapeTest, TheMidfieldScreenLayersBetweenTheHolderAndTheGoal) {
    // A 20 m kick: the screen starts 11 m ahead of the holder, in layers 7.5 m deep, 5.5 m to either side.
    const FootballDefenceSlots& slots = match->slots;
    EXPECT_THAT(slots.MidfieldSlot({}, 0), IsNear(Vec3{0, 0, 11}, 1e-4f));
    EXPECT_THAT(slots.MidfieldSlot({}, 1), IsNear(Vec3{-5.525f, 0, 19.75f}, 1e-4f));
    EXPECT_THAT(slots.MidfieldSlot({}, 2), IsNear(Vec3{5.525f, 0, 28.5f}, 1e-4f));
    // It follows the holder across, the back layer less than the front one.
    EXPECT_NEAR(slots.MidfieldSlot({10, 0, 0}, 0).x, 10 * (1 - 11 / goalZ), 1e-4f);
    // A slot's share of the holder's sideways shift is the part of the way to the goal line still
    // ahead of it. For the back slot that is 1 - 28.5 / 52.5 = 0.457, so it moves 4.57 m for his
    // 10, and the front one about 7.9 m.
    EXPECT_NEAR(slots.MidfieldSlot({10, 0, 0}, 2).x, 5.525f + 10 * (1 - 28.5f / goalZ), 1e-4f);
    // Near goal it drops to a fixed depth.
    EXPECT_THAT(slots.MidfieldSlot({5, 0, 30}, 1), IsNear(Vec3{-10.625f, 0, 21}, 1e-4f));

    // From z = -10 the goal line is 62.5 m away, so x is 6 * (1 - 11 / 62.5) = 4.94 and z is -10 +
    // 11 = 1.
    match->difficulties[0].midfieldGuards = 1;
    EXPECT_THAT(slots.MidfieldSlot({6, 0, -10}, 0), IsNear(Vec3{6 * (1 - 11 / 62.5f), 0, 1}, 1e-4f));
}

TEST_F(FootballDefenceShapeTest, AtACornerTheScreenAndTheWideCoversFanOutFromTheTaker) {
    // The slots below are asked for with a holder at the centre spot, yet the expected points are
    // measured from the corner: while the corner is active, its origin takes his place.
    match->cornerDefenceActive = true;
    match->cornerDefenceOrigin = {34, 0, goalZ};
    match->restartForward = {-1, 0, 0};
    const Vec3 straight = match->slots.MidfieldSlot({}, 1);
    EXPECT_THAT(straight, IsNear(Vec3{34 - 14.4f, 0, 50.3f}, 1e-4f));  // 0.72 of the kick, inside the bounds
    // The wide cover stands 0.88 of the 20 m kick away, 17.6 m, at 35 degrees from the goal line:
    // about x = 19.6, z = 42.4.
    const Vec3 wide = match->slots.WideCoverSlot({}, 0);
    EXPECT_THAT(wide,
                IsNear(Vec3{34 - 17.6f * std::cos(35 * degToRad), 0, goalZ - 17.6f * std::sin(35 * degToRad)}, 1e-3f));
    EXPECT_GE(Distance(match->slots.MidfieldSlot({}, 0), match->cornerDefenceOrigin), 10.5f);
}

TEST_F(FootballDefenceShapeTest, TheMidfieldLineIsRedrawnOnlyOnceThePlayHasMovedOn) {
    match->difficulties[0].wideGuards = 0;
    FootballPlayer& front = Opponent({0, 0, 11});
    FootballPlayer& middle = Opponent({-5.525f, 0, 19.75f});
    FootballPlayer& back = Opponent({5.525f, 0, 28.5f});
    FootballPlayer& passed = Opponent({0, 0, -0.5f});
    // Lists the members in slot order, so that ElementsAre checks who has which slot and not just
    // who belongs to the line.
    const auto line = [&] {
        std::vector<const FootballPlayer*> members;
        for (const PlayerHandle& p : match->midfieldLine) members.push_back(p.Get());
        return members;
    };

    match->assignments.RefreshMidfieldAssignments({});
    EXPECT_THAT(line(), testing::ElementsAre(&front, &middle, &back));

    // He is sent far off so that a redraw would replace him. After 3 m of play the line must still
    // name him.
    front.GetNode().SetPosition({30, 0, -40});
    match->assignments.RefreshMidfieldAssignments({0, 0, 3});
    EXPECT_THAT(line(), testing::ElementsAre(&front, &middle, &back));

    // 6 m on, the front slot goes to the nearest player even though the play has passed him.
    match->assignments.RefreshMidfieldAssignments({0, 0, 6});
    EXPECT_THAT(line(), testing::ElementsAre(&passed, &middle, &back));
}

struct MarkCase {
    const char* name;
    float lane;
    float expected;  // from the holder, along the lane
};

TEST_F(FootballDefenceShapeTest, AMarkerStandsInTheLaneAGapShortOfItsReceiverButOutsideTheHolderSCircle) {
    // The gap is 3.4 m or 0.4 of the lane, whichever is less. At 6 m it is 2.4, which would leave
    // the marker 3.6 m from the holder, inside the circle, so he moves out to 4.15. At 2 m he ends
    // up beyond his own receiver.
    const MarkCase cases[] = {
        {"a long lane keeps the full gap", 20, 20 - 3.4f},
        {"a 6 m lane shrinks the gap to 0.4 of it, then the circle's edge", 6, 4.15f},
        {"a 2 m lane is pushed out to the circle", 2, 4},
    };
    const Vec3 holder{0, 0, -10};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector (0.6, 0, 0.8) has length 1, so the receiver is exactly `lane` metres from the
        // holder.
        const Vec3 spot = match->slots.MarkLanePoint(holder, holder + Vec3{0.6f, 0, 0.8f} * c.lane);
        EXPECT_THAT(spot, IsNear(holder + Vec3{0.6f, 0, 0.8f} * c.expected, 1e-4f));
    }
    // With both on one spot the lane has no direction, and straight ahead along +z is used.
    EXPECT_THAT(match->slots.MarkLanePoint({}, {}), IsNear(Vec3{0, 0, 4}, 1e-4f));
}

/// Iran's holder at the centre spot, with no midfield or wide lines, so that every opponent is free to mark.
class FootballMarkingTest : public FootballDefenceShapeTest {
protected:
    FootballMarkingTest() {
        match->difficulties[0].midfieldGuards = 0;
        match->difficulties[0].wideGuards = 0;
        // The holder is in the list of players too, but he is no receiver: a spare marker stays
        // without a mark rather than taking him.
        match->owner = Teammate({});
    }
};

TEST_F(FootballMarkingTest, NobodyPressesByDefaultAndTheLeastThreateningReceiverStaysFree) {
    FootballPlayer& first = Opponent({-3, 0, 14});
    FootballPlayer& second = Opponent({3, 0, 9});
    // Three receivers for two markers: those at z = 16 and 10 are closest to the goal and get
    // marked, and the one at 6 is left over.
    const FootballPlayer& deep = Teammate({-3, 0, 16});
    const FootballPlayer& nearer = Teammate({3, 0, 10});
    const FootballPlayer& shallow = Teammate({0, 0, 6});

    match->assignments.SetDefensiveShape();
    EXPECT_TRUE(match->pressers.empty());
    EXPECT_EQ(MarkOf(first), &deep);
    EXPECT_EQ(MarkOf(second), &nearer);
    EXPECT_FALSE(match->Contains(match->assigned, shallow));
    EXPECT_NEAR(match->nextMark, std::min(match->rules.DefensiveReaction(), 0.4f), 1e-5f);
}

TEST_F(FootballMarkingTest, AMarkIsKeptWhileItsReceiverThreatensAndDroppedWhenItFallsBehind) {
    FootballPlayer& marker = Opponent({0, 0, 12});
    FootballPlayer& receiver = Teammate({0, 0, 12});
    Teammate({-10, 0, 12});
    match->assignments.SetDefensiveShape();
    ASSERT_EQ(MarkOf(marker), &receiver);

    receiver.GetNode().SetPosition({8, 0, 12});  // the other is nearer now, but the pair holds
    match->assignments.SetDefensiveShape();
    EXPECT_EQ(MarkOf(marker), &receiver);

    receiver.GetNode().SetPosition({0, 0, -12});  // far behind the ball
    match->assignments.SetDefensiveShape();
    EXPECT_NE(MarkOf(marker), &receiver);
    // A threat remains ahead of the ball, so the dropped mark must be replaced in the same call.
    EXPECT_NE(MarkOf(marker), nullptr);
}

TEST_F(FootballMarkingTest, FewerThreatsThanMarkersLeaveTheRestWithNoMark) {
    FootballPlayer& near = Opponent({0, 0, 10});
    FootballPlayer& spare = Opponent({20, 0, 30});
    Teammate({0, 0, 12});
    match->assignments.SetDefensiveShape();
    EXPECT_NE(MarkOf(near), nullptr);
    EXPECT_EQ(MarkOf(spare), nullptr);
    // A defender without a job falls back on his home spot.
    EXPECT_THAT(WantedSpot(spare, {}), IsNear(spare.Home, 1e-4f));
}

TEST_F(FootballMarkingTest, ARowThatPressesSendsTheDefenderNearestThePressPoint) {
    match->difficulties[0].pressingPlayers = 1;
    Opponent({0, 0, 20});
    FootballPlayer& presser = Opponent({1, 0, 6});
    match->assignments.SetDefensiveShape();
    ASSERT_EQ(match->pressers.size(), 1u);
    EXPECT_EQ(match->pressers[0].Get(), &presser);
    // The press point lies 5 m from the holder towards the goal. This defender starts 1.41 m from
    // it and the other one 15 m.
    EXPECT_THAT(WantedSpot(presser, {}), IsNear(Vec3{0, 0, 5}, 1e-4f));

    match->exemptRestart = true;  // until the set piece is kicked
    match->assignments.SetDefensiveShape();
    EXPECT_TRUE(match->pressers.empty());
}

TEST_F(FootballDefenceShapeTest, ATougherRoundOnEasyTakesNormalSCountsAndTheNextRoundIsNormal) {
    // A player whose role changes takes his pace from the template of the new role, as the speed
    // checks below show.
    match->stationary = Footballer(Role::Stationary, 4);
    match->chaser = Footballer(Role::Chaser, 4.5f);
    match->anticipator = Footballer(Role::Anticipator, 5);
    AddPlayer(Role::EnemyKeeper, {0, 0, goalZ});
    Teammate({});
    std::vector<FootballPlayer*> outfield;
    for (int i = 0; i < 10; ++i) outfield.push_back(&Opponent({static_cast<float>(i), 0, 10}));

    // At 100 the draw is certain to succeed, and it resets the chance to 0, so the next round is
    // certain to be normal and raises it by 10. Neither round depends on luck.
    match->tougherDefenceChance = 100;
    match->assignments.SetRoundDefence();
    EXPECT_TRUE(match->tougherDefence);
    EXPECT_EQ(match->tougherDefenceChance, 0);
    EXPECT_EQ(Count(Role::Stationary), 5);
    EXPECT_EQ(Count(Role::Chaser), 3);
    EXPECT_EQ(Count(Role::Anticipator), 2);
    // The roles are dealt in list order: after five Stationary, index 5 is a Chaser. The next
    // round's 7, 2 and 1 leave index 9 as the Anticipator.
    EXPECT_FLOAT_EQ(outfield[5]->speed, 4.5f);
    ASSERT_EQ(match->backLine.size(), 2u);
    EXPECT_EQ(match->backLine[1].Get(), outfield[1]);

    match->assignments.SetRoundDefence();
    EXPECT_FALSE(match->tougherDefence);
    EXPECT_EQ(match->tougherDefenceChance, 10);
    EXPECT_EQ(Count(Role::Stationary), 7);
    EXPECT_EQ(Count(Role::Chaser), 2);
    EXPECT_EQ(Count(Role::Anticipator), 1);
    EXPECT_FLOAT_EQ(outfield[9]->speed, 5);
}

TEST_F(FootballDefenceShapeTest, ADefenderReactsToANewSpotAfterItsReactionTimeAndIgnoresSmallChanges) {
    // The Easy row's strength of 0.75 stretches a reaction of 0.9 to 1.4 s into 1.2 to 1.87 s.
    for (int i = 0; i < 12; ++i) {
        FootballPlayer& d = Opponent({static_cast<float>(3 * i - 15), 0, 20});
        match->defenders.Defend(d, {0, 0, -10}, 0);
        const float reaction = match->rules.DefenderClock(d).reactAt - FootballGameplayManager::Now();
        EXPECT_GE(reaction, 1.2f);
        EXPECT_LE(reaction, 1.87f);
    }

    FootballPlayer& d = *match->players.back();
    const FootballDefenderTiming& clock = match->rules.DefenderClock(d);
    ASSERT_TRUE(RunUntil([&] {
        match->defenders.Defend(d, {0, 0, -10}, 0);
        return !clock.pending;
    }));
    // The spot moves by 0.85 m, too little to react to. The 120 frames last 2 s, longer than the
    // slowest reaction, so a late response would show as well.
    d.Home += Vec3{0.6f, 0, 0.6f};
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        match->defenders.Defend(d, {0, 0, -10}, 1 / 60.0f);
        ASSERT_FALSE(clock.pending);
    }
}

TEST_F(FootballDefenceShapeTest, ADefenderFarFromItsSpotSprintsBackForTheRunSLengthAndAMargin) {
    FootballPlayer& d = Opponent({0, 0, 0});
    d.Home = {0, 0, 20};
    match->defenders.Defend(d, {0, 0, -10}, 1 / 60.0f);
    const FootballDefenderTiming& clock = match->rules.DefenderClock(d);
    EXPECT_TRUE(clock.recovering);
    // At 10.311 m/s the 20 m take 1.94 s, and the margin of 1.5 s makes it 3.44 s.
    EXPECT_NEAR(clock.recoverySprintUntil - FootballGameplayManager::Now(), 20 / 10.311f + 1.5f, 1e-3f);
    EXPECT_THAT(*match->defensiveTargets.Find(d), IsNear(d.Home, 1e-4f));
}

TEST_F(FootballDefenceShapeTest, ADefenderWhoseSpotIsTakenLooksForTheNearestFreeOneAroundIt) {
    FootballPlayer& other = Opponent({0, 0, 20});
    // A target held by another defender claims the spot: this one is 0.1 m from the 20 asked for.
    match->defensiveTargets[other] = {0, 0, 19.9f};
    FootballPlayer& d = Opponent({0, 0, 15});
    const Vec3 spot = match->defenders.SeparateDefensiveTarget(d, {0, 0, 20}, {0, 0, -10});
    // The search starts 2.2 m out, at a yaw of the node's id modulo 30: id 47 would give 17
    // degrees. The id does not change, so the direction stays the same from step to step.
    EXPECT_THAT(spot, IsNear(Vec3{0, 0, 20} + DirectionOfYaw(static_cast<float>(d.GetNode().Id() % 30)) * 2.2f, 1e-4f));
}

TEST_F(FootballDefenceShapeTest, AtAThrowInADefenderInsideTheCircleIsPutBackOnItsEdge) {
    match->exemptRestart = true;
    match->restartChoice = FootballRestartKind::ThrowIn;
    const Vec3 holder{-34, 0, 0};
    FootballPlayer& d = Opponent({-30, 0, 1});
    d.Home = {-30, 0, 1};
    match->defenders.Defend(d, holder, 1 / 60.0f);
    // He started 4.12 m from the thrower. Covering the missing 1.88 m within 1/60 s means that he
    // is placed on the edge, not run there.
    EXPECT_NEAR(Distance(At(d), holder), 6, 1e-4f);
}

}  // namespace
