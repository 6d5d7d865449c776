/*
 * Feeds sensor readings, keys and drags into the controller, which turns them into one heading in
 * the shared gyro data. The view and compass tests write that heading directly and check what
 * follows it. The last test is separate and checks which light a new environment switches on.
 * Turns to the right raise the heading, which is not wrapped at 360 degrees.
 */
#include "engine/input/input.h"
#include "engine/platform/gyroscope.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "foundation/graphics/environment_changer.h"
#include "foundation/gyro/gyro_controller.h"
#include "foundation/gyro/gyro_debug_ui.h"
#include "foundation/gyro/player_gyro_rotator.h"
#include "support/world_test.h"

namespace {

// Supplies the death flag to the view test and the play count to the light test, both set by hand.
class Player : public Component, public IDeadFlag, public IPlayCounter {
public:
    bool dead = false;
    int plays = 1;

    bool IsDead() const override { return dead; }
    int PlayCount() const override { return plays; }
};

class GyroTest : public WorldTest {
protected:
    GyroController& AddController() {
        return SpawnWith<GyroController>([&](GyroController& controller) {
            controller.gyroData = &data;
            controller.invertYaw = true;
        });
    }

    void TurnRight(float degrees, int frames) {
        // The rate is in radians a second and is held for the given number of frames. For 90
        // degrees in 30 frames it is 180 degrees a second over half a second.
        Service<Gyroscope>().Report({0, 0, -degrees * degToRad * 60 / static_cast<float>(frames)});
        RunFrames(frames);
        // A reading stays in force until the next one, so without this zero the turn would go on.
        Service<Gyroscope>().Report({});
    }

    GyroData data;
};

TEST_F(GyroTest, TheHeadingTakesUpNineTenthsAFrameAndCountsFullTurns) {
    GyroController& controller = AddController();
    TurnRight(90, 1);
    // Nine tenths of 90 is 81. The next frame takes nine tenths of the 9 that remain, 8.1, and
    // reaches 89.1.
    EXPECT_NEAR(data.yawDegrees, 81, 1e-2f);
    RunFrames(1);
    EXPECT_NEAR(data.yawDegrees, 89.1f, 1e-2f);

    controller.ResetReference();
    TurnRight(720, 240);
    world.time.scale = 0;
    // A turn made while game time stands still must not count, so the heading stays at two full
    // turns.
    TurnRight(90, 30);
    EXPECT_NEAR(data.yawDegrees, 720, 0.1f);
}

TEST_F(GyroTest, WithNoGyroscopeItWarnsOnce) {
    AddController();
    RunFrames(5);
    EXPECT_THAT(log.warnings, testing::ElementsAre("No gyroscope detected on this device!"));
}

TEST_F(GyroTest, KeysTurnSteadilyAfterARampAndFinelyWithShiftOnlyInScenesThatAskForThem) {
    auto& keys = SpawnWith<TurningKeys>();
    AddController();
    const auto hold = [&](std::initializer_list<Key> held, double seconds) {
        const float before = data.yawDegrees;
        for (Key key : held) Service<Input>().Push(key, true);
        RunFor(seconds);
        for (Key key : held) Service<Input>().Push(key, false);
        // The smoothed heading is still catching up when the keys are released, so it gets time to
        // settle before it is read.
        RunFor(0.3);
        return data.yawDegrees - before;
    };
    EXPECT_THAT(hold({Key::D}, 0.03), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // A flank of the widest arena in about a second, and then as fast each second.
    EXPECT_THAT(hold({Key::Left}, 1), testing::AllOf(testing::Lt(-85), testing::Gt(-100)));
    // Both holds lose the same amount to the ramp, so the difference is one second at full speed.
    EXPECT_NEAR(hold({Key::Right}, 2) - hold({Key::Right}, 1), keys.degreesPerSecond, 2);
    EXPECT_NEAR(hold({Key::A, Key::LeftShift}, 1), -keys.fineDegreesPerSecond, 2);
    EXPECT_EQ(hold({}, 1), 0);  // released keys hold the aim exactly
    keys.SetEnabled(false);
    EXPECT_NEAR(hold({Key::D}, 1), 0, 1e-3f);
}

TEST_F(GyroTest, ADragTurnsByItsLengthWithTheKeysAndTheSensorAndWithTheSignItIsGiven) {
    auto& drag = SpawnWith<TurningDrag>();
    SpawnWith<TurningKeys>();
    AddController();
    const auto dragRight = [&](float units, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The sideways length is split evenly over the frames. The 3 units of vertical
            // movement must have no effect.
            Service<Input>().PushTurningDrag({units / static_cast<float>(frames), 3});
            RunFrames(1);
        }
        RunFor(0.5);
    };
    float heading = data.yawDegrees;
    // The exchange returns the heading of the previous call and stores the present one, so each
    // call gives the turn since the last.
    const auto turned = [&] { return data.yawDegrees - std::exchange(heading, data.yawDegrees); };

    // However quickly it is made, a drag turns by its length alone.
    dragRight(300, 2);
    EXPECT_NEAR(turned(), 300 * drag.degreesPerUnit, 0.1f);
    dragRight(-300, 40);
    EXPECT_NEAR(turned(), -300 * drag.degreesPerUnit, 0.1f);

    // Nothing masks anything else: a key, a sensor and a drag at once add up.
    Service<Input>().Push(Key::D, true);
    Service<Gyroscope>().Report({0, 0, -30 * degToRad});
    dragRight(100, 30);
    Service<Input>().Push(Key::D, false);
    Service<Gyroscope>().Report({});
    RunFor(0.5);
    // Key and sensor act through the 30 frames of the drag and the 30 that follow, at 100 and 30
    // degrees a second, which makes 130. The key's ramp of 0.12 seconds costs half of 100 * 0.12,
    // or 6, leaving 124 before the drag is added.
    const float keysAndSensor = (100 + 30) * (30 + 30) / 60.0f - 100 * 0.12f / 2;
    EXPECT_NEAR(turned(), keysAndSensor + 100 * drag.degreesPerUnit, 2);

    drag.sign = -1;
    dragRight(100, 5);
    EXPECT_NEAR(turned(), -100 * drag.degreesPerUnit, 0.1f);
    drag.SetEnabled(false);
    dragRight(100, 5);
    EXPECT_NEAR(turned(), 0, 1e-3f);
}

TEST_F(GyroTest, TheViewFollowsTheShortWayRoundUntilThePlayerDies) {
    auto& player = SpawnWith<Player>();
    Node& rig = world.CreateNode("Rig");
    player.GetNode().Add<PlayerGyroRotator>([&](PlayerGyroRotator& rotator) {
        rotator.characterVariables = player;
        rotator.gyroData = &data;
        rotator.cameraHolder = rig;
        rotator.topDownCamera = rig.Add<Camera>();
    });

    data.yawDegrees = 270;
    RunFrames(1);
    // A heading of 270 is -90 by the short way, and the first frame covers a sixth of it. The long
    // way would have given a positive angle.
    EXPECT_NEAR(player.GetNode().Yaw(), -15, 1e-2f);
    RunFor(2);
    // The player now faces negative x, so the rig hangs 6 behind and 12 above. Its line of sight
    // meets the ground at x = 6 - 8 = -2, two units ahead of the player.
    EXPECT_THAT(rig.Position(), IsNear(Vec3{6, 12, 0}, 1e-2f));
    EXPECT_THAT(rig.Forward(), IsNear(Normalized(Vec3{-8, -12, 0}), 1e-3f));

    player.dead = true;
    data.yawDegrees = 0;
    RunFor(1);
    EXPECT_NEAR(player.GetNode().Yaw(), -90, 1e-2f);
}

TEST_F(GyroTest, TheCompassBlinksOnlyOutsideTheSector) {
    GameLevelSettingsSO level;
    Node& button = world.CreateNode("Button");
    SpawnWith<GyroDebugUI>([&](GyroDebugUI& compass) {
        compass.gyroData = &data;
        compass.gameLevelSettings = &level;
        compass.buttonT = button;
        // The blink runs between 2 and 3, so a blinking button can't be mistaken for one at its
        // resting scale of 1.
        compass.blinkScaleTS = {.from = Vec3{2}, .to = Vec3{3}};
    });

    using enum GameDifficultyType;
    // Easy still accepts 30 degrees to a side but not 31, and 350 counts as -10. The button is
    // shared by all cases, so it must return to scale 1 after a blink.
    const std::tuple<GameDifficultyType, float, bool> cases[] = {{Easy, 30, false},  {Easy, -31, true},
                                                                 {Easy, 350, false}, {Normal, 61, true},
                                                                 {Hard, 89, false},  {Expert, 180, false}};
    for (const auto& [difficulty, heading, blinks] : cases) {
        level.gameDifficultyType = difficulty;
        data.yawDegrees = heading;
        RunFor(1);
        EXPECT_EQ(button.LocalScale() != Vec3{1}, blinks) << heading;
    }
}

TEST_F(GyroTest, TheLightsStartWithTheFirstAndThenTakeTurns) {
    const auto chooseLight = [&] {
        const auto& changer = SpawnWith<EnvironmentChanger>([](EnvironmentChanger& changer) {
            for (int i = 0; i < 3; ++i) changer.lights.emplace_back(changer.GetNode().AddChild("Rig"));
        });
        EXPECT_EQ(std::ranges::count_if(changer.lights, &Node::IsActive), 1);
        return std::ranges::find_if(changer.lights, &Node::IsActive) - changer.lights.begin();
    };
    auto& manager = SpawnWith<Player>();
    IPlayCounter::Current = manager;
    // The play count stays at 1 throughout, so the turn-taking can't come from it.
    for (int expected : {0, 1, 2, 0}) EXPECT_EQ(chooseLight(), expected);

    // With the manager gone and nothing usable stored, the draw decides.
    manager.DestroyNow();
    std::set<long> drawn;
    for (int i = 0; i < 30; ++i) {
        // Valid indices are 0 to 2, so 3 is out of range. It is written before every choice,
        // because a choice may store its own index.
        Prefs().SetInt("LastLightIndex", 3);
        drawn.insert(chooseLight());
    }
    // With even odds, the chance that 30 draws miss one of the three lights is about 3 * (2/3)^30,
    // or 1 in 60,000.
    EXPECT_EQ(drawn.size(), 3);
}

}  // namespace
