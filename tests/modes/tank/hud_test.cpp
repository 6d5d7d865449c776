#include "content/tank/tank_hud.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

/// A run under way, with the shell and score widgets of the tank's scene.
class TankHudTest : public TankTest {
protected:
    TankHudTest() {
        Spawn([](Node& root) {
            AddTankShellWidget(root);
            AddTankScoreWidget(root);
        });
        Play();
        RunFrames(1);
    }

    static TankUIAmmo& Ammo() { return *TankUIAmmo::Instance; }
    static TankUIScore& Badge() { return *TankUIScore::Instance; }
    static TankUIBullet& Shell() { return *Ammo().bullets.front(); }
    static Node& ShellNode() { return Shell().t->GetNode(); }

    static std::string Counter() {
        const CanvasGroup& group = *Ammo().magNumberCG;
        return group.GetNode().IsActive() && group.alpha > 0 ? Ammo().magNumber->text : "hidden";
    }
    static bool ShellWhole() {
        return Shell().headT->GetNode().IsActive() && Shell().shellT->GetNode().IsActive() &&
               Shell().headImage->color.a == 1 && Shell().shellImage->color.a == 1;
    }
    /// Those still growing in count.
    static long LitSegments() {
        return std::ranges::count_if(Badge().ringOns, [](auto& ring) { return ring->GetNode().LocalScale().x > 0.5f; });
    }

    /// Runs on until that many seconds of the reload have passed since the last shot.
    void RunToReload(float elapsed) {
        const auto passed = [&] { return Weapons().ReloadDuration() - Weapons().ReloadRemaining() >= elapsed - 1e-4f; };
        ASSERT_TRUE(RunUntil(passed, 5));
    }

    void Fire() {
        ASSERT_TRUE(Weapons().TryFireShell());
        RunFrames(1);
    }
};

TEST_F(TankHudTest, AShotEjectsTheShellAndTheReloadSlidesTheNextInFromTheNearerEdge) {
    EXPECT_EQ(Counter(), "X20");
    EXPECT_TRUE(ShellWhole());
    const Vec3 ready = ShellNode().Position();
    const Vec3 entry = Ammo().bulletHolders[1]->GetNode().Position();

    // With a reload of 2 s: the shot takes 0.2 s, the slide to the entry 1.17 s, and settling the rest.
    Fire();
    EXPECT_EQ(Counter(), "X19");
    RunToReload(0.1f);
    EXPECT_LT(Shell().headImage->color.a, 1);
    EXPECT_GT(Shell().headT->AnchoredPosition().x, 61);

    RunToReload(0.25f);
    EXPECT_TRUE(ShellWhole());
    EXPECT_LT(RectOf(ShellNode()).ScreenRect().max.x, 0);  // beyond the left edge, the nearer to the rack
    EXPECT_THAT(ShellNode().Right(), IsNear(Vec3{0, 1, 0}, 1e-3f));

    RunToReload(0.2f + 0.65f * 1.8f);
    EXPECT_THAT(ShellNode().Position(), IsNear(entry, 1.0f));
    EXPECT_THAT(ShellNode().Right(), IsNear(Vec3{0, 1, 0}, 0.01f));  // upright until it has entered

    RunToReload(2);
    RunFrames(1);
    EXPECT_THAT(ShellNode().Position(), IsNear(ready, 0.01f));
    EXPECT_THAT(ShellNode().Right(), IsNear(Vec3{1, 0, 0}, 1e-3f));
    EXPECT_EQ(Counter(), "X19");
}

TEST_F(TankHudTest, TheShellWaitsWhileTimeStandsStillAndTheLastShotLeavesNothingShown) {
    Fire();
    RunToReload(1);
    const Vec3 halfway = ShellNode().Position();
    // The reload does not run while time stands still, and the shell waits with it.
    world.time.scale = 0;
    RunFor(0.5);
    EXPECT_EQ(ShellNode().Position(), halfway);
    world.time.scale = 1;

    ASSERT_TRUE(Weapons().TrySpendMissileShells(18));
    EXPECT_EQ(Counter(), "X1");
    RunToReload(2);
    RunFrames(1);
    Fire();
    EXPECT_EQ(Counter(), "hidden");
    EXPECT_FALSE(Ammo().magNumberCG->GetNode().IsActive());
    RunFor(2.5);
    EXPECT_FALSE(Shell().headT->GetNode().IsActive());
    EXPECT_FALSE(Shell().shellT->GetNode().IsActive());
}

TEST_F(TankHudTest, AFullRingWinsShellsThatTheCounterMarksWithASmallXUntilItNextChanges) {
    for (int hit = 1; hit <= 4; ++hit) {
        Score().CannonHit();
        RunFrames(1);
        EXPECT_EQ(LitSegments(), hit);  // at once, a segment a hit
    }
    EXPECT_EQ(Badge().circleXText->text, "1X");

    Score().CannonHit();
    RunFrames(1);
    EXPECT_EQ(Ammo().addMagFromScoreText->text, "5X");
    EXPECT_EQ(Counter(), "X25");
    RunFor(0.3);
    EXPECT_EQ(Badge().circleXText->text, "1X");  // the ring steps a segment each 0.1 s before the new level shows
    RunFor(0.3);
    EXPECT_EQ(Badge().circleXText->text, "2X");
    EXPECT_EQ(LitSegments(), 5);
    RunFor(0.6);
    EXPECT_EQ(Counter(), "x25");

    Fire();
    EXPECT_EQ(Counter(), "X24");
    Weapons().AddShells(3, /*streakReward=*/false);
    RunFrames(1);
    EXPECT_EQ(Counter(), "x27");  // a revive takes its shells at once
}

TEST_F(TankHudTest, AHitDuringTheRingsStepsStartsOverFromTheLastStateShownInFull) {
    for (int hit = 1; hit <= 5; ++hit) Score().CannonHit();
    RunFor(0.25);
    Score().CannonHit();
    RunFor(0.25);
    EXPECT_EQ(Badge().circleXText->text, "1X");
    RunFor(0.3);
    EXPECT_EQ(Badge().circleXText->text, "2X");
    EXPECT_EQ(LitSegments(), 1);

    // The start of a run shows the empty ring at once, and ends whatever was still stepping.
    Badge().SetMultiplier(3, 5, true);
    RunFor(0.15);
    Badge().SetMultiplier(1, 0, false);
    RunFor(1);
    EXPECT_EQ(LitSegments(), 0);
    EXPECT_EQ(Badge().circleXText->text, "1X");
}

TEST_F(TankHudTest, TheShellsStandAboveTheRingOnTheSideAwayFromTheThumb) {
    const auto side = [](const Node& node) { return node.Position().x < 540 ? "left" : "right"; };
    const Node& block = Ammo().pivotT->GetNode();
    const Node& ring = Badge().ringOff->GetNode();
    EXPECT_EQ(std::pair(side(block), side(ring)), std::pair("left", "left"));
    EXPECT_GT(RectOf(block).ScreenRect().min.y, RectOf(ring).ScreenRect().max.y - 40);

    Ammo().SetLeftHand(false);
    Badge().SetLeftHand(false);
    EXPECT_EQ(std::pair(side(block), side(ring)), std::pair("right", "right"));
    EXPECT_NEAR(block.Position().x, 1080 - 132, 0.01f);

    // The next shell now comes in from the right.
    Fire();
    RunToReload(0.25f);
    EXPECT_GT(RectOf(ShellNode()).ScreenRect().min.x, 1080);
    RunToReload(2);
    RunFrames(1);
    EXPECT_NEAR(ShellNode().Position().x, 1080 - 132, 0.01f);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
