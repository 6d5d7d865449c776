/*
 * Checks the road's lanes and the motor that moves the tank between them. The lane tests build
 * sets of start markers by hand on a bare layout, without a tank, and read back its answers or its
 * errors. The motor tests use the whole tank: a lane change sets the target lane at once, and the
 * tank's position follows over the next frames. Expected times and places are worked out from the
 * lane spacing and the change speed.
 */
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using enum GameDifficultyType;

class TankLanesTest : public WorldTest {
protected:
    TankLaneLayout::Layout Markers(GameDifficultyType difficulty, std::vector<float> sides) {
        TankLaneLayout::Layout layout{.difficulty = difficulty};
        // The markers stand at z = 3, yet Point() answers with the distance it is asked for: a
        // marker gives a lane its side, not its place along the road.
        for (float side : sides) layout.starts.emplace_back(lanes.GetNode().AddChild("Start", {side, 0, 3}));
        return layout;
    }

    TankLaneLayout& lanes = SpawnWith<TankLaneLayout>();
};

TEST_F(TankLanesTest, EachDifficultyHasItsNumberOfLanes) {
    EXPECT_EQ(TankLaneLayout::LaneCount(Easy), 3);
    EXPECT_EQ(TankLaneLayout::LaneCount(Normal), 4);
    EXPECT_EQ(TankLaneLayout::LaneCount(Hard), 5);
    EXPECT_EQ(TankLaneLayout::LaneCount(Expert), 6);
}

TEST_F(TankLanesTest, ASetThatDoesNotFitItsDifficultyStopsTheStart) {
    // Gives the text of the error that stopped the start, or "none" if the set was accepted.
    const auto message = [&](GameDifficultyType difficulty) -> std::string {
        try {
            lanes.Initialize(difficulty);
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "none";
    };
    // Each set breaks one rule: Hard has four markers instead of five, Easy has two at the same
    // side, and Normal has the right number but loses one below. Expert has no set at all and gets
    // the same message as a wrong count.
    lanes.layouts = {Markers(Hard, {0, 4, 8, 12}), Markers(Easy, {0, 4, 4}), Markers(Normal, {0, 4, 8, 12})};
    lanes.layouts[2].starts[1] = nullptr;

    EXPECT_EQ(message(Hard), "Tank lane layout must have 3/4/5/6 start markers for Easy/Normal/Hard/Expert.");
    EXPECT_EQ(message(Expert), "Tank lane layout must have 3/4/5/6 start markers for Easy/Normal/Hard/Expert.");
    EXPECT_EQ(message(Easy), "Tank lane markers must be ordered left to right.");
    EXPECT_EQ(message(Normal), "Missing Tank lane start marker.");
}

TEST_F(TankLanesTest, OnlyTheChosenSetShowsAndAnswersForTheRoad) {
    Node& easyRoot = world.CreateNode("Easy Road");
    Node& hardRoot = world.CreateNode("Hard Road");
    lanes.layouts = {Markers(Easy, {-4, 0, 6}), Markers(Hard, {-8, -4, 0, 4, 8})};
    lanes.layouts[0].root = easyRoot;
    lanes.layouts[1].root = hardRoot;

    lanes.Initialize(Easy);

    EXPECT_TRUE(easyRoot.IsActive());
    EXPECT_FALSE(hardRoot.IsActive());
    EXPECT_EQ(lanes.Count(), 3);
    EXPECT_THAT(lanes.Point(2, 50), IsNear(Vec3{6, 0, 50}, 1e-4f));
    // An index past the last lane is held to the last one.
    EXPECT_THAT(lanes.Point(7, 50), IsNear(Vec3{6, 0, 50}, 1e-4f));
    // From the outermost markers, 6 - (-4); the gaps between neighbours are 4 and 6.
    EXPECT_FLOAT_EQ(lanes.Width(), 10);
    EXPECT_FLOAT_EQ(lanes.MaxGap(), 6);
    // The spacing is that of the two lanes around the point: -3 lies between -4 and 0, and 5
    // between 0 and 6.
    EXPECT_FLOAT_EQ(lanes.AdjacentLaneSpacing({-3, 0, 80}), 4);
    EXPECT_FLOAT_EQ(lanes.AdjacentLaneSpacing({5, 0, 80}), 6);
}

class TankMotorTest : public TankTest {
protected:
    explicit TankMotorTest(GameDifficultyType difficulty = Easy) : TankTest(difficulty) {}

    float Side() const { return TankNode().Position().x; }
    TankMotor& Motor() const { return *manager->motor; }
};

TEST_F(TankMotorTest, TheTankStandsStillInTheBriefingAndDrivesAtEightMetresASecondInPlay) {
    RunFor(1);
    EXPECT_THAT(TankNode().Position(), IsNear(Vec3{0, 0, 0}, 1e-4f));
    Motor().ChangeLane(1);
    // The swipe during the briefing was ignored, not kept for later.
    EXPECT_EQ(Motor().Lane(), 1);

    Play();
    RunFor(1);
    EXPECT_NEAR(TankNode().Position().z, 8, 1e-3f);
    EXPECT_NEAR(Motor().Distance(), 8, 1e-3f);
}

TEST_F(TankMotorTest, ASwipeCarriesTheTankOneLaneInTheTimeItsSpeedAllows) {
    Play();
    Motor().ChangeLane(1);
    EXPECT_EQ(Motor().Lane(), 2);
    // 1.875 x 4 m / 12 m/s.
    RunFor(0.6);
    EXPECT_GT(Side(), 3.9f);
    EXPECT_LT(Side(), laneSpacing);
    // 0.6 s plus two frames is about 0.633 s, just past the 0.625 s of the change, so the tank
    // must now stand exactly on its lane.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Side(), laneSpacing);
    EXPECT_EQ(Motor().SideVelocity(), 0);
    EXPECT_EQ(Motor().SideAcceleration(), 0);

    // Lane 2 is the rightmost of three, so there is nowhere further to go.
    Motor().ChangeLane(1);
    RunFor(1);
    EXPECT_EQ(Motor().Lane(), 2);
    EXPECT_FLOAT_EQ(Side(), laneSpacing);
}

TEST_F(TankMotorTest, AFastChangeStillLastsAFifthOfASecondAndASlowOneIsSlow) {
    Play();
    EXPECT_FLOAT_EQ(Motor().LaneChangeDuration(4), 0.625f);
    Motor().laneChangeSpeed = 60;
    // 1.875 x 4 / 60 would be 0.125 s, which is raised to the shortest time of 0.2 s.
    EXPECT_FLOAT_EQ(Motor().LaneChangeDuration(4), 0.2f);
    Motor().laneChangeSpeed = 0;
    // A speed of zero does not divide by zero: the result is that of 0.1 m/s, 1.875 x 1 / 0.1.
    EXPECT_FLOAT_EQ(Motor().LaneChangeDuration(1), 18.75f);
}

TEST_F(TankMotorTest, ASecondSwipeHalfwayGoesOnWithoutAJumpOrAKink) {
    Play();
    Motor().ChangeLane(-1);
    RunFor(0.3);
    const float side = Side();
    const float speed = Motor().SideVelocity();
    // Makes sure the tank is well under way to the left, or a jump or a kink would not show.
    ASSERT_LT(speed, -5);

    Motor().ChangeLane(1);
    RunFrames(1);
    // In the first frame after turning back the tank still moves on at its old speed: at -6 m/s,
    // for example, by -0.1 m.
    EXPECT_NEAR(Side(), side + speed / 60, 0.02f);
    EXPECT_NEAR(Motor().SideVelocity(), speed, 1.5f);
    RunFor(2);
    EXPECT_EQ(Motor().Lane(), 1);
    EXPECT_NEAR(Side(), 0, 1e-4f);
}

TEST_F(TankMotorTest, TheBodyLeansIntoAChangeAndStandsStraightAfterIt) {
    Node& body = TankNode().AddChild("Body");
    Motor().tankRotator = body;
    // Initialized again so that the motor works with the body just added.
    Motor().Initialize(*manager);
    Play();
    Motor().ChangeLane(1);
    RunFor(0.3);
    EXPECT_GT(body.Yaw(), 5);
    EXPECT_LT(body.Yaw(), 18);
    RunFor(1);
    EXPECT_NEAR(body.Yaw(), 0, 1e-3f);
}

TEST_F(TankMotorTest, OnEasyTheTankStartsInTheMiddleOfThreeLanes) {
    EXPECT_EQ(manager->lanes->Count(), 3);
    EXPECT_EQ(Motor().Lane(), 1);
    EXPECT_NEAR(Side(), 0, 1e-4f);
}

class ExpertTankMotorTest : public TankMotorTest {
protected:
    // The difficulty has to go through the constructors, since the base fixture sets up the lanes
    // and the tank with it.
    ExpertTankMotorTest() : TankMotorTest(Expert) {}
};

TEST_F(ExpertTankMotorTest, OnExpertTheTankStartsInTheThirdOfSixLanes) {
    EXPECT_EQ(manager->lanes->Count(), 6);
    EXPECT_EQ(Motor().Lane(), 2);
    // Six lanes centred on the road have no middle one; the third lies half a spacing left of the
    // centre.
    EXPECT_NEAR(Side(), -laneSpacing / 2, 1e-4f);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
