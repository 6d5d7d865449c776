/*
 * Follows a kick from the press to the flight: the kick input turns a finger into a held gesture,
 * the match goes from possession through the wind-up to flight, and the launched path fixes range
 * and curve. Aim, bend, phase and release time are fields of the match that input, kick and camera
 * share, so the tests set and read them directly. Order counts: a player must have the ball before
 * a press is accepted, and the release comes before the launch. Vibration, the aimed receiver and
 * the camera are checked on the same fixture.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/platform/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/ball_fixture.h"
#include "modes/football/match/football_kick_input.h"
#include "modes/football/match/football_match_hud.h"

namespace {

class FootballKickTest : public FootballBallTest {
protected:
    // Each upgrade has a single level: a kick of 20 m and a bend of at most 30 degrees to either
    // side.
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
        // A step of zero seconds works out the direction and the ball's starting point for the new
        // owner without turning by any key.
        match->kick.Aim(0);
    }

    // Only x varies, because the bend comes from the sideways travel.
    static PointerEvent Finger(PointerEvent::Kind kind, float x, int id = 0, bool canceled = false) {
        return {kind, id, {x, 600}, canceled};
    }

    /// Seconds from the release to the launch.
    float Windup() const { return match->releaseAt - FootballGameplayManager::Now(); }

    UpgradeElementSO kickRange, curveAngle;
    FootballKickInput* input = nullptr;
};

TEST_F(FootballKickTest, APressAndReleaseWithoutADragKicksStraightAlongTheAimFromWhereTheBallWas) {
    // A frame has to pass before the pushed key counts as held. D then turns the aim by 80 * 0.5 =
    // 40 degrees, and Left takes the same 40 off again.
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
    // The ball is moved away during the wind-up, to show that the launch uses the stored start and
    // not the ball's present place.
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
    // The bend grows evenly with the travel: 135 is half of 270 and gives 15 degrees. At that rate
    // 600 to the left would be 67 degrees, but it stops at 30.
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
    // Finger 0 never sent its release. If switching off had not forgotten it, this press by finger
    // 1 would be ignored like the one above.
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
    // A foot kick plays at the match's rate and a throw by hand at the player's own
    // animationSpeed. The wind-up is the contact time in the clip divided by that rate: contact at
    // 0.6 s and a rate of 1.5 would give 0.4 s.
    const float footRate = match->shotAnimationRate.x;
    // The first four rows bracket the two limits: 20.99 m shoots and 21.01 m passes, and the
    // widest aim for a shot lies between 24 and 26 degrees. The throw-in clip begins part of the
    // way in, so its start is taken off the contact time.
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
        // This also puts the phase back to possession; the wind-up left by the previous row would
        // refuse the press.
        Hold(owner, c.aimOff);
        ASSERT_TRUE(match->BeginKick()) << c.what;
        match->ReleaseKick();
        EXPECT_NEAR(Windup(), c.contact / c.rate, 1e-5f) << c.what;
        EXPECT_EQ(match->handRelease, c.throwIn || c.keeper) << c.what;
    }
}

TEST_F(FootballKickTest, AHeldKickGoesByItselfAndKeepsItsBendThroughAPausedWindup) {
    UpgradeElementSO curveTime;
    // Half a second is 30 frames at 60 a second. The finger is never lifted, so the hold time
    // alone has to release the kick.
    curveTime.levels = {{0.5f, 0}};
    match->curveTime = &curveTime;
    // A frame as the manager runs it: its step, then its step after the updates.
    const auto step = [&] {
        RunFrames(1);
        match->flow.Frame(Time().Delta());
        match->kick.LateFrame();
    };
    input->OnPointerDown(Finger(PointerEvent::Kind::Down, 400));
    input->OnPointerDrag(Finger(PointerEvent::Kind::Move, 400 + 270));
    int frames = 0;
    // The cap of 100 frames turns a kick that is never released into a failed check instead of an
    // endless loop.
    for (; match->phase == FootballPhase::Possession && frames < 100; ++frames) step();
    EXPECT_EQ(match->phase, FootballPhase::Windup);
    EXPECT_EQ(frames, 30) << "released once held for the curve time";

    // At scale 0 frames still pass but the match clock stands, so the wind-up cannot run out. The
    // live bend is cleared, while the one committed at the release is kept apart and used by the
    // launch.
    Time().scale = 0;
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(match->bend, 0) << "a pause drops the gesture";
    EXPECT_EQ(match->phase, FootballPhase::Windup) << "and holds the wind-up";
    Time().scale = 1;
    for (int i = 0; i < 30 && match->phase == FootballPhase::Windup; ++i) step();
    ASSERT_EQ(match->phase, FootballPhase::Flight);
    EXPECT_EQ(match->kick.CommittedBend(), largestBend);
    // The path is an arc, and its chord leaves the start at half the angle through which the arc
    // turns. To end 30 degrees aside it must turn 60, so the curvature is 60 degrees in radians
    // over 20 m, about 0.0524 per metre.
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
    // The reference is taken before the move: haptics owns the motor afterwards and `made` is
    // empty.
    Motor& motor = *made;
    Haptics& haptics = Service<Haptics>();
    haptics.UseDevice(std::move(made));
    haptics.played.Start();
    BoolSO vibration("Vibration", true);
    match->vibrationEnabled = &vibration;

    // The second impact comes at the same moment and the third 50 ms later, both too soon after
    // the first. The gap is shared by all impacts, whether the first argument is null or the turf.
    match->feedback.PlayBallImpact(nullptr, 8);
    match->feedback.PlayBallImpact(&match->turfImpact, 8);
    RunFor(0.05);
    match->feedback.PlayBallImpact(nullptr, 8);
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Heavy Impact"));
    RunFor(0.05);
    // By now 100 ms have passed and the gap is over. The soft impact does not start a new one,
    // since the light impact at the same moment still plays.
    match->feedback.PlayBallImpact(nullptr, 0.44f);
    EXPECT_THAT(haptics.played.Take(), testing::IsEmpty()) << "too soft to feel";
    match->feedback.PlayBallImpact(nullptr, 2);
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Light Impact"));

    motor.pulses.clear();
    // The gap between impacts does not hold this back: it plays at the same moment as the light
    // impact. The motor gets 129 of 255, about half strength, for 35 ms.
    match->feedback.Pulse(0.42f);  // a completed pass
    EXPECT_THAT(haptics.played.Take(), testing::ElementsAre("Football Medium Impact"));
    EXPECT_THAT(motor.pulses, testing::ElementsAre(std::pair{129, 35}));

    vibration.SetValue(false);
    // The wait rules out the gap as the reason for the silence that follows.
    RunFor(0.2);
    match->feedback.Pulse(1);
    match->feedback.PlayBallImpact(nullptr, 8);
    EXPECT_THAT(haptics.played.Take(), testing::IsEmpty());
}

TEST_F(FootballKickTest, TheAimedPassOptionIsTheTeammateNearestTheTrackAheadOfTheBall) {
    AddPlayer(FootballPlayer::Role::Teammate, {0, 0, 12});  // too close ahead of the ball
    // He is 0.3 m off the line of the aim, against 1.5 m for the next candidate. The Chaser stands
    // right on it, but an opponent is no pass option.
    FootballPlayer& onTrack = AddPlayer(FootballPlayer::Role::Teammate, {0.3f, 0, 22});
    AddPlayer(FootballPlayer::Role::Teammate, {1.5f, 0, 26});
    AddPlayer(FootballPlayer::Role::Teammate, {5, 0, 20});  // too far aside
    AddPlayer(FootballPlayer::Role::Chaser, {0, 0, 18});
    ASSERT_TRUE(match->BeginKick());
    EXPECT_EQ(match->heldPassOption.Get(), &onTrack);
    Hold(*match->owner, 90);
    EXPECT_FALSE(match->kick.AimedPassOption()) << "nobody stands along the aim";
}

TEST_F(FootballKickTest, TheCameraFollowsTheFlyingBallFromFurtherBackAlongTheAim) {
    // A direction along -x comes out as 270 degrees, not -90. The very short one below does not
    // keep that yaw but resets it to 0.
    match->camera.BeginPossessionCamera(false, {-1, 0, 0});
    EXPECT_NEAR(match->baseYaw, 270, 1e-4f);
    match->camera.BeginPossessionCamera(false, {0.05f, 0, 0});
    EXPECT_EQ(match->baseYaw, 0) << "too short a direction to turn by";
    EXPECT_EQ(match->camera.ReceiveCameraProgress(), 1);

    Node& pivot = world.CreateNode("Camera");
    match->matchCamera = pivot;
    match->phase = FootballPhase::Flight;
    match->targetDirection = DirectionOfYaw(90);
    ball->SetPosition({3, 0.5f, 30});
    // The 240 steps make 4 s, long enough for zoom and position to settle, so the checks see the
    // camera's resting place.
    for (int i = 0; i < 240; ++i) match->camera.MoveMatchCamera(1.0f / 60);
    EXPECT_NEAR(match->cameraZoom, match->flightZoom, 1e-4f);
    const Vec3 offset = Vec3{-9, 15, 0} * match->flightZoom;  // (0, 15, -9) turned to look along +x
    EXPECT_THAT(pivot.Position(), IsNear(Vec3(3, 0.5f, 30) + offset, 1e-3f));
    // The camera looks at a point 8 m past the ball along the aim; taking off the offset gives the
    // direction from the camera to it.
    EXPECT_THAT(pivot.Forward(), IsNear(Normalized(Vec3{8, 0, 0} - offset), 1e-3f));
}

}  // namespace

TEST_F(FootballKickTest, TheFirstPressWhereAButtonStoodBeforeTheSideChangedKicksNothing) {
    constexpr Vec2 cornerButton{124, 124};
    // The child button is what makes the compass a widget that can be pressed. The board has none,
    // and the last check relies on that difference.
    Node& compass = Spawn([&](Node& node) {
        AddRect(node, At(anchors::topRight, {}, cornerButton));
        node.AddChild("Face").Add<Button>();
    });
    Node& board = Spawn([&](Node& node) { AddRect(node, At(anchors::topLeft, {}, {500, 140})); });
    auto& hud = Spawn([](Node& node) { node.Add<FootballMatchHUD>(); }).Get<FootballMatchHUD>();
    // The button in the corner away from the board, which stands on the side away from the last press.
    hud.scoreLayout = {{RectOf(compass), anchors::topRight, {-92, -110}, anchors::topLeft, {92, -110}},
                       {RectOf(board), anchors::topLeft, {280, -110}, anchors::topRight, {-280, -110}}};
    match->matchHUD = hud;
    RunFrames(1);  // the screen's first frame lays it out for a thumb on the right
    const Vec2 top = ScreenSize() - Vec2{0, 110};
    // The compass is centred 92 in from the side and is 124 wide, so it spans 30 to 154 from the
    // edge and this point is its middle.
    const Vec2 oldCompass{top.x - 92, top.y};
    const auto press = [&](Vec2 at) {
        input->OnPointerDown({PointerEvent::Kind::Down, 0, at});
        const bool kicks = match->holding;
        // The release is cancelled, so no wind-up is left behind to refuse the next press.
        input->OnPointerUp({PointerEvent::Kind::Up, 0, at, /*canceled=*/true});
        return kicks;
    };

    EXPECT_TRUE(press(oldCompass)) << "nothing has moved yet";
    EXPECT_TRUE(press({200, 600})) << "a press on the left half moves the button to the left";
    EXPECT_EQ(RectOf(compass).AnchorMin(), anchors::topLeft);
    RunFor(5);
    EXPECT_FALSE(press(oldCompass)) << "however long after, the next press where the button stood was meant for it";
    EXPECT_EQ(RectOf(compass).AnchorMin(), anchors::topLeft) << "and moves nothing back";
    EXPECT_TRUE(press(oldCompass)) << "a second press there is the player's own";

    // That press, on the right half, took the button back to the right and left its spot at the left.
    EXPECT_TRUE(press({900, 600}));
    EXPECT_TRUE(press({92, top.y})) << "a press elsewhere first gives the spot back";
    EXPECT_EQ(RectOf(board).AnchorMin(), anchors::topRight);
    EXPECT_TRUE(press({280, top.y})) << "a widget that takes no press leaves its old place to the kick";
}
