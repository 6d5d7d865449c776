#include <cmath>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/platform/haptics.h"
#include "engine/ui/ui_rect.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/ball_fixture.h"
#include "modes/football/match/football_kick_input.h"

namespace {

class FootballKickTest : public FootballBallTest {
protected:
    static constexpr float range = 20;
    static constexpr float largestBend = 30;

    FootballKickTest() {
        kickRange.levels = {{range, 0}};
        curveAngle.levels = {{largestBend, 0}};
        match->kickRange = &kickRange;
        match->curveAngle = &curveAngle;
        Node& area = Spawn([&](Node& node) {
            node.Add<UIRect>();
            node.Add<FootballKickInput>([&](FootballKickInput& k) { k.match = *match; });
        });
        input = &area.Get<FootballKickInput>();
        Hold(AddPlayer(FootballPlayer::Role::Teammate, {0, 0, 10}));
    }

    /// Gives `player` the ball, aimed along `yaw` degrees.
    void Hold(FootballPlayer& player, float yaw = 0) {
        match->owner = player;
        match->phase = FootballPhase::Possession;
        match->baseYaw = yaw;
        match->kick.Aim(0);
    }

    static PointerEvent Finger(PointerEvent::Kind kind, float x, int id = 0, bool canceled = false) {
        return {kind, id, {x, 600}, canceled};
    }

    /// Seconds from the release to the launch.
    float Windup() const { return match->releaseAt - FootballGameplayManager::Now(); }

    UpgradeElementSO kickRange, curveAngle;
    FootballKickInput* input = nullptr;
};

TEST_F(FootballKickTest, APressAndReleaseWithoutADragKicksStraightAlongTheAimFromWhereTheBallWas) {
    Service<Input>().Push(Key::D, true);
    RunFrames(1);
    match->kick.Aim(0.5f);
    EXPECT_NEAR(match->keyboardYaw, 40, 1e-4f) << "80 degrees a second";
    Service<Input>().Push(Key::D, false);
    Service<Input>().Push(Key::Left, true);
    RunFrames(1);
    match->kick.Aim(0.5f);
    EXPECT_NEAR(match->keyboardYaw, 0, 1e-4f);
    EXPECT_THAT(match->targetDirection, IsNear(axis::forward, 1e-5f));
    EXPECT_THAT(match->start, IsNear(Vec3(0, match->ballHeight, 10 + match->footOffset), 1e-5f));

    input->OnPointerDown(Finger(PointerEvent::Kind::Down, 800));
    EXPECT_TRUE(match->holding);
    input->OnPointerUp(Finger(PointerEvent::Kind::Up, 800));
    EXPECT_EQ(match->phase, FootballPhase::Windup);
    EXPECT_FALSE(match->BeginKick()) << "no press during the wind-up";
    ball->SetPosition({5, 1, 5});
    match->kick.LaunchBall();
    EXPECT_EQ(match->phase, FootballPhase::Flight);
    EXPECT_EQ(match->path.curvature, 0);
    EXPECT_EQ(match->path.forward, axis::forward);
    EXPECT_THAT(match->path.origin, IsNear(Vec3(0, match->ballHeight, 10 + match->footOffset), 1e-5f))
        << "a foot kick leaves from where the ball lay at the release";
    EXPECT_NEAR(match->path.range, range, 1e-5f);
}

TEST_F(FootballKickTest, ASidewaysSwipeOfAQuarterOfTheScreenGivesTheFullBendAndOtherFingersAreIgnored) {
    struct Case {
        float travel, bend;
    };
    for (const Case c : {Case{270, largestBend}, Case{135, largestBend / 2}, Case{-270, -largestBend},
                         Case{-600, -largestBend}, Case{0, 0}}) {
        input->OnPointerDown(Finger(PointerEvent::Kind::Down, 400));
        input->OnPointerDrag(Finger(PointerEvent::Kind::Move, 400 + c.travel));
        EXPECT_NEAR(match->bend, c.bend, 1e-4f) << c.travel;
        input->OnPointerUp(Finger(PointerEvent::Kind::Up, 400 + c.travel, 0, true));
        EXPECT_FALSE(match->holding) << "a finger that the game let go of kicks nothing";
        EXPECT_EQ(match->bend, 0);
        EXPECT_EQ(match->phase, FootballPhase::Possession);
    }

    input->OnPointerDown(Finger(PointerEvent::Kind::Down, 400));
    input->OnPointerDown(Finger(PointerEvent::Kind::Down, 900, 1));
    input->OnPointerDrag(Finger(PointerEvent::Kind::Move, 100, 1));
    input->OnPointerUp(Finger(PointerEvent::Kind::Up, 100, 1));
    EXPECT_TRUE(match->holding) << "a second finger does nothing";
    EXPECT_EQ(match->bend, 0);
    input->SetEnabled(false);
    EXPECT_FALSE(match->holding) << "a kick area switched off drops the gesture";
    input->SetEnabled(true);
    input->OnPointerDown(Finger(PointerEvent::Kind::Down, 400, 1));
    EXPECT_TRUE(match->holding) << "and lets go of its finger";
}

TEST_F(FootballKickTest, WithinTheRangeAndAimedAtTheGoalTheKickerShootsAndHandsThrow) {
    struct Case {
        const char* what;
        float distance, aimOff;
        bool throwIn, keeper;
        float contact, rate;
    };
    const FootballPlayer& kicker = *match->owner;
    const float footRate = match->shotAnimationRate.x;
    for (const Case& c : {
             Case{"shot just within R + 1", range + 0.99f, 0, false, false, kicker.shotContact, footRate},
             Case{"pass just beyond it", range + 1.01f, 0, false, false, kicker.passContact, footRate},
             Case{"shot at 24 degrees", 10, 24, false, false, kicker.shotContact, footRate},
             Case{"pass at 26 degrees", 10, 26, false, false, kicker.passContact, footRate},
             Case{"throw-in, from the clip's start", 10, 0, true, false, kicker.throwInContact - kicker.throwInStart,
                  kicker.animationSpeed},
             Case{"goalkeeper", 10, 0, false, true, kicker.keeperThrowContact, kicker.animationSpeed},
         }) {
        FootballPlayer& owner = AddPlayer(c.keeper ? FootballPlayer::Role::Keeper : FootballPlayer::Role::Teammate,
                                          {0, 0, lineZ - c.distance});
        match->throwing = c.throwIn;
        Hold(owner, c.aimOff);
        ASSERT_TRUE(match->BeginKick()) << c.what;
        match->ReleaseKick();
        EXPECT_NEAR(Windup(), c.contact / c.rate, 1e-5f) << c.what;
        EXPECT_EQ(match->handRelease, c.throwIn || c.keeper) << c.what;
    }
}

TEST_F(FootballKickTest, AReleasedCurlKeepsItsBendThroughAWindupInWhichTheGestureWasDropped) {
    ASSERT_TRUE(match->BeginKick());
    match->SetSwipe(0.25f);
    match->ReleaseKick();
    match->CancelGesture();  // what a time scale of 0 does to the gesture
    EXPECT_EQ(match->bend, 0);
    match->kick.LaunchBall();
    EXPECT_NEAR(match->path.curvature, 2 * largestBend * degToRad / range, 1e-6f);
    const Vec3 end = match->path.GroundPosition(range) - match->path.origin;
    EXPECT_NEAR(SignedAngle(axis::forward, end, axis::up), largestBend, 1e-2f) << "to the kicker's right";

    match->phase = FootballPhase::Possession;
    ASSERT_TRUE(match->BeginKick());
    match->ReleaseKick();
    match->kick.LaunchBall();
    EXPECT_EQ(match->path.curvature, 0) << "the next kick starts straight";
}

TEST_F(FootballKickTest, ImpactsCloserThan90MillisecondsGiveOnePulseOfTheKindOfItsStrength) {
    struct Motor : Vibrator {
        std::vector<std::pair<int, int>> pulses;  // strength out of 255, milliseconds
        void Pulse(float strength, int milliseconds) override {
            pulses.emplace_back(RoundToInt(strength * 255), milliseconds);
        }
    };
    auto made = std::make_unique<Motor>();
    Motor& motor = *made;
    Haptics& haptics = Service<Haptics>();
    haptics.UseDevice(std::move(made));
    haptics.played.Start();
    BoolSO vibration("Vibration", true);
    match->vibrationEnabled = &vibration;

    match->feedback.PlayBallImpact(nullptr, 8);
    match->feedback.PlayBallImpact(&match->turfImpact, 8);
    RunFor(0.05);
    match->feedback.PlayBallImpact(nullptr, 8);
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Heavy Impact"));
    RunFor(0.05);
    match->feedback.PlayBallImpact(nullptr, 0.44f);
    EXPECT_THAT(haptics.played.Take(), testing::IsEmpty()) << "too soft to feel";
    match->feedback.PlayBallImpact(nullptr, 2);
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Light Impact"));

    motor.pulses.clear();
    match->feedback.Pulse(0.42f);  // a completed pass
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Medium Impact"));
    EXPECT_THAT(motor.pulses, testing::ElementsAre(std::pair{129, 35}));

    vibration.SetValue(false);
    RunFor(0.2);
    match->feedback.Pulse(1);
    match->feedback.PlayBallImpact(nullptr, 8);
    EXPECT_THAT(haptics.played.Take(), testing::IsEmpty());
}

}  // namespace
