/*
 * Changes the graphics tier through a shared setting, or lets low frame rates change it, and
 * checks what reaches the camera, the pipeline and the stored preferences. One group steps a world
 * with a hand-driven clock, the other really draws frames and counts samples.
 */
#include "foundation/graphics/graphic_manager.h"

#include <algorithm>

#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"
#include "foundation/graphics/camera_manager.h"
#include "foundation/variables/variable_so.h"
#include "support/drawing_test.h"

namespace {

// Both fixtures list this before the world's class among their bases. Bases are destroyed in
// reverse order, so the setting outlives the world and the managers in it that point to it.
struct WithGraphicsSetting {
    IntSO setting{"Graphics", 2, 0, 2};
};

class GraphicManagerTest : protected WithGraphicsSetting, public WorldTest {
protected:
    GraphicManager& AddManager() {
        return SpawnWith<GraphicManager>([&](GraphicManager& manager) { manager.graphicSO = &setting; });
    }

    void RunAt(int framesPerSecond, int seconds) {
        for (int i = 0; i < framesPerSecond * seconds; ++i) {
            // The clock moves before the step, so each step sees a frame of exactly this length.
            clock.Advance(1.0 / framesPerSecond);
            world.Step();
        }
    }

    Camera& camera = SpawnWith<Camera>();
    QualitySettings& quality = Service<QualitySettings>();
};

TEST_F(GraphicManagerTest, AppliesEachChangeClampedAndRestoresThePipelineWhenDisabled) {
    GraphicManager& manager = AddManager();
    const auto announced = CountRaises(GraphicManager::ParticleQualityChanged());
    RunFrames(1);

    setting.SetValue(1);
    EXPECT_EQ(quality.pipeline.multisampling, 2);
    EXPECT_TRUE(camera.renderShadows);

    // A tier below the range is applied as 0, while the setting keeps the value it was given.
    setting.SetValue(-4);
    EXPECT_EQ(GraphicManager::ParticleQuality(), 0);
    EXPECT_EQ(setting.Value(), -4);
    EXPECT_EQ(quality.pipeline.renderScale, 0.75f);
    EXPECT_FALSE(camera.postProcessing);

    manager.SetEnabled(false);
    setting.SetValue(1);
    // The three raises belong to the first frame, the change to 1 and the change to -4. The change
    // made after disabling adds none.
    EXPECT_EQ(*announced, 3);
    EXPECT_EQ(quality.pipeline.renderScale, 1);
    EXPECT_FALSE(quality.shadows);
}

TEST_F(GraphicManagerTest, ASlowPhoneLosesATierEveryTenSecondsAtItsFirstPlayOnly) {
    world.time.scale = 0;
    AddManager();
    // The rounds end at 6, 12, 18 and 24 seconds of real time, as game time stands still. A tier
    // is lost at 10 and at 20, which gives 2, 1, 1, 0.
    for (const int tier : {2, 1, 1, 0}) {
        RunAt(15, 6);
        EXPECT_EQ(setting.Value(), tier);
    }

    setting.SetValue(2);
    AddManager();
    RunAt(15, 25);
    EXPECT_EQ(setting.Value(), 2);
}

TEST_F(GraphicManagerTest, APhoneThatStartsFastIsNotMeasuredAgain) {
    AddManager();
    // Eleven seconds take the fast start past the ten-second check, so the slow stretch that
    // follows must cost no tier.
    RunAt(25, 11);
    RunAt(15, 25);
    EXPECT_EQ(setting.Value(), 2);
    EXPECT_TRUE(Prefs().HasKey("GraphicManager.FrameRateCheckCompleted"));
}

TEST_F(GraphicManagerTest, TheCameraServiceShakesItsCameraBackToRest) {
    auto& manager = SpawnWith<CameraManager>([&](CameraManager& made) { made.cam = camera; });
    EXPECT_LT(manager.LeftEdge().x, manager.RightEdge().x);

    manager.ShakeCamera(ShakeType::Large);
    RunFor(0.6);
    EXPECT_NE(camera.GetNode().Position(), Vec3{});
    RunFor(0.4);
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Vec3{}, 1e-5f));
}

class GraphicTierDrawingTest : protected WithGraphicsSetting, public DrawingTest {};

TEST_F(GraphicTierDrawingTest, ATierIsDrawnWithNoMoreSamplesThanItAsksForAndSaysOnceWhenItGetsFewer) {
    SpawnWith<Camera>();
    SpawnWith<GraphicManager>([&](GraphicManager& manager) { manager.graphicSO = &setting; });
    RunFrames(1);

    int mediumSamples = 0;
    // Tier 1 comes round twice and each tier is drawn twice, so a report that repeats itself would
    // be counted more than once.
    for (const auto [tier, asked] : {std::pair{1, 2}, {2, 4}, {0, 0}, {1, 2}}) {
        setting.SetValue(tier);
        graphics.Draw();
        graphics.Draw();
        // A device may offer fewer samples than asked for, hence an upper limit and not an exact
        // number.
        EXPECT_LE(graphics.WorldSamples(), asked) << tier;
        if (tier == 1) mediumSamples = graphics.WorldSamples();
    }
    const auto reports = std::ranges::count_if(
        log.infos, [](const std::string& line) { return line.starts_with("Multisampling: 2x asked for"); });
    EXPECT_EQ(reports, mediumSamples == 2 ? 0 : 1);
}

}  // namespace
