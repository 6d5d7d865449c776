#include "content/screens/play_hud.h"

#include "content/data/game_data.h"
#include "content/screens/score_widget.h"
#include "modes/round/ui_indicator.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/round/ui_magazine.h"
#include "modes/round/ui_scope.h"
#include "modes/round/ui_score.h"
#include "modes/round/ui_timer.h"
#include "support/world_test.h"

namespace {

// One component plays both the scope's hero and the timer's countdown; tests steer it by writing
// its fields. It never reports having finished, so the timer sees it either waiting or running.
struct StandInHero final : Component, IScopeHero, ICountdown {
    bool IsAiming() const override { return aiming; }
    Handle<Node> AimCameraT() const override { return {}; }
    ScopeTarget GetAimTarget() const override { return target; }
    bool IsRunning() const override { return running; }
    bool HasFinished() const override { return false; }
    float TimeLeft() const override { return timeLeft; }

    bool aiming = false;
    ScopeTarget target;
    bool running = false;
    float timeLeft = 12.5f;
};

/// The camera stands at the origin and looks along +z.
class PlayHudTest : public WorldTest {
protected:
    // Takes the function that builds the HUD, so that a derived fixture can swap the layout and
    // keep the rest.
    explicit PlayHudTest(PlayHud (*addHud)(Node&) = AddFortressHud) {
        RegisterHudTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        LoadScene([&](Node& scene) {
            scene.AddChild("Camera").Add<Camera>();
            hero = scene.AddChild("Hero").Add<StandInHero>();
            addHud(scene);
        });
    }

    void PressAndLift(Vec2 down, Vec2 up) {
        Service<Input>().Push({PointerEvent::Kind::Down, 0, down});
        Service<Input>().Push({PointerEvent::Kind::Up, 0, up});
        RunFrames(1);
    }

    // The returned warning is the shooter's claim, while the marker field keeps the indicator it
    // was given. Indicators are reused, so two warnings may end up with the same marker.
    ShotWarning Warn(Vec3 position, float seconds) {
        Node& enemy = world.CreateNode("Enemy", position);
        marker = UIIndicator::Instance->ShowItem(hud::enemyWarning, position, {}).Get<UIIndicatorEnemyShoot>();
        return marker->Initialize(seconds, enemy, {0, 50}, &Data().prefabs, hud::enemyWarning);
    }

    static UIScore& Score() { return *UIScore::Instance; }
    static UIMagazine& Magazine() { return *UIMagazine::Instance; }
    static std::string Spares() { return Magazine().magNumberCG->alpha > 0 ? Magazine().magNumber->text : "hidden"; }

    // Compares with exactly 1, so a segment that is still growing or shrinking does not count as
    // lit.
    static long LitSegments() {
        return std::ranges::count_if(Score().ringOns, [](auto& ring) { return ring->GetNode().LocalScale().x == 1; });
    }

    static long WholeCartridges() {
        return std::ranges::count_if(Magazine().bullets, [](auto& bullet) {
            return bullet->shellT->GetNode().IsActive() && bullet->shellImage->color.a == 1;
        });
    }

    Handle<StandInHero> hero;
    Handle<UIIndicatorEnemyShoot> marker;
};

TEST_F(PlayHudTest, TheScoreCountsOnFromItsLastTarget) {
    Score().SetScore(100, true);
    RunFor(0.5);
    EXPECT_NEAR(std::stoi(Score().scoreText->text), 75, 2);
    // The first count has only reached about 75, yet the next one starts from 100, its target,
    // rather than from the number on show.
    Score().SetScore(110, true);
    RunFrames(1);
    EXPECT_EQ(Score().scoreText->text, "100");
    RunFor(1);
    EXPECT_EQ(Score().scoreText->text, "110");
}

TEST_F(PlayHudTest, TheRingFillsAtOnceButStepsThroughAChangeOfLevel) {
    EXPECT_EQ(LitSegments(), 0);
    Score().SetMultiplier(1, 10, true);
    RunFor(0.3);
    EXPECT_EQ(LitSegments(), 10);

    // Ten lit segments go out one after another. After 0.45 seconds three or four are gone and the
    // label still reads 1X; by 1.35 seconds it reads 2X with one segment lit.
    Score().SetMultiplier(2, 1, true);
    RunFor(0.45);
    EXPECT_THAT(LitSegments(), testing::AnyOf(6, 7));
    EXPECT_EQ(Score().circleXText->text, "1X");
    RunFor(0.9);
    EXPECT_EQ(LitSegments(), 1);
    EXPECT_EQ(Score().circleXText->text, "2X");

    // The second call comes before the first has played out, and the later level has to win.
    Score().ShowLatestMultiplier(5, 0);
    Score().ShowLatestMultiplier(2, 3);
    RunFor(1.5);
    EXPECT_EQ(Score().circleXText->text, "2X");
}

TEST_F(PlayHudTest, ASegmentThatGoesOutWhileItIsStillLightingUpStaysOut) {
    // Both calls fall in the same frame, so the lighting-up of three segments must be dropped and
    // not finish over the zero.
    Score().SetMultiplier(1, 3, true);
    Score().SetMultiplier(1, 0, true);
    RunFor(1);
    EXPECT_EQ(LitSegments(), 0);
}

TEST_F(WorldTest, ARingOfFiveSegmentsTurnsAFifthForEachAndCopiesAsFive) {
    UIScore* score = nullptr;
    LoadScene([&](Node& scene) { score = &AddScoreWidget(scene, 5); });
    ASSERT_EQ(score->ringOns.size(), 5u);
    // A fifth of a turn is 72 degrees, and the turned up axis then has an x of sin 72 = 0.9511.
    // The sign is left out of the check.
    const Vec3 side = score->ringOns[1]->GetNode().Parent()->LocalRotation() * axis::up;
    EXPECT_NEAR(std::abs(side.x), 0.9511f, 1e-3f);  // the second segment starts a fifth round, clockwise

    Node& sign = AddCanvas(world.SceneRoot(), "Sign").GetNode();
    score->CopyMultiplierBadge(AddLabel(sign, "Label", Centered({80, 40}), "2X"), 66);
    EXPECT_EQ(sign.FindAllInChildren<UIScoreRingOn>().size(), 5u);
}

TEST_F(PlayHudTest, ACopiedBadgeStandsBehindItsLabelAtTheHeightAskedFor) {
    Node& sign = AddCanvas(world.SceneRoot(), "Sign").GetNode();
    const Label& label = AddLabel(sign, "Label", At(anchors::top, {30, -90}, {80, 40}), "2X");
    Score().CopyMultiplierBadge(sign.GetChild("Label").Get<Label>(), 66);

    // The label was there first; the copy has to be put in front of it in the child list to be
    // drawn behind it.
    const Node& copy = *sign.Children().front();
    EXPECT_EQ(copy.name, "Score Multiplier Ring");
    EXPECT_EQ(copy.Position(), label.GetNode().Position());
    EXPECT_NEAR(RectOf(copy).ScreenRect().Height(), 66, 0.01f);
    // The copied ring starts with its segments unlit.
    EXPECT_EQ(copy.FindInChildren<UIScoreRingOn>()->GetNode().LocalScale(), Vec3{0});
}

TEST_F(PlayHudTest, AShotEjectsTheTopCartridgeAndAReloadBringsAllBack) {
    // Of 20 magazines one is in the weapon, so 19 are spare.
    Magazine().Initialize(20);
    RunFor(0.6);
    EXPECT_EQ(Spares(), "X19");

    // Five is the count before the shot. Four remain, so the second cartridge moves up to the
    // first holder and the spring takes the entry at index 3.
    Magazine().Shoot(5, 0.3f);
    RunFor(0.6);
    EXPECT_EQ(WholeCartridges(), 4);
    EXPECT_EQ(Magazine().bullets[1]->t->AnchoredPosition(), Magazine().bulletHolders[0]->AnchoredPosition());
    EXPECT_EQ(Magazine().springT->Size().y, Magazine().springScaleY[3]);

    Magazine().Shoot(4, 0);
    // Reloading at once, while the shot is still playing, must still bring back all five. The one
    // magazine left is in use, so the counter hides.
    Magazine().Reload(0.3f, 1);
    RunFor(1);
    EXPECT_EQ(WholeCartridges(), 5);
    EXPECT_EQ(Spares(), "hidden");
}

// The counter shows one less than it is given: 6 gives X5. With no spares it hides unless zero is
// asked for, and 0 magazines give X0, not a negative number.
TEST_F(PlayHudTest, TheCounterShowsSpareMagazinesOnly) {
    for (const auto& [magazines, showZero, shown] :
         {std::tuple{6, false, "X5"}, {1, false, "hidden"}, {1, true, "X0"}, {0, true, "X0"}, {-3, false, "hidden"}}) {
        Magazine().SetMagazineNumber(magazines, showZero);
        EXPECT_EQ(Spares(), shown) << magazines;
    }
}

TEST_F(PlayHudTest, TheCounterEndsOnTheCurrentNumberWhenAReloadAndAPrizeOverlap) {
    // The reload was told 4 and the prize, reported later, 5; the older number must not be written
    // back when the reload ends. The expected text includes the case of its x.
    Magazine().Reload(3, 4);
    Magazine().AddMagazineFromScore(2, 5);
    RunFor(4);
    EXPECT_EQ(Spares(), "X5");

    Magazine().AddMagazineFromScore(2, 7);
    Magazine().Reload(0.5f, 7);
    RunFor(2);
    EXPECT_EQ(Spares(), "x6");
}

TEST_F(PlayHudTest, AfterTheBriefingTheWidgetsKeepAwayFromTheShootingThumb) {
    const auto continued = CountRaises(UITutorial::Instance->Continued);
    const auto onTheLeft = [] {
        return std::pair(Score().ringOff->GetNode().Position().x < 540,
                         Magazine().pivotT->GetNode().Position().x < 540);
    };
    // Before the briefing is dismissed, a press on the left leaves the widgets where they are.
    PressAndLift({100, 1900}, {100, 1900});
    EXPECT_EQ(onTheLeft(), std::pair(true, true));

    const Vec2 button = world.SceneRoot().GetChild("Continue").Position();
    PressAndLift(button, button);
    // A second press on the same spot must not raise Continued again.
    PressAndLift(button, button);
    EXPECT_EQ(*continued, 1);
    EXPECT_EQ(onTheLeft(), std::pair(false, false));  // the middle counts as the left half

    // The lift decides: 541 is just inside the right half, so the widgets go left although the
    // press began at 100.
    PressAndLift({100, 900}, {541, 900});
    EXPECT_EQ(onTheLeft(), std::pair(true, true));
}

// An enemy straight ahead gets the marker 50 above the centre, at 960 + 50 = 1010. One out of view
// gets it 24 from the edge on his side, without that offset, hence 960. Straight behind means the
// bottom edge.
TEST_F(PlayHudTest, AWarningStandsOverItsEnemyOrOnTheEdgeInHisDirection) {
    const auto markerFor = [&](Vec3 enemy) {
        Warn(enemy, 1);
        return RectOf(marker->GetNode()).ScreenRect();
    };
    EXPECT_THAT(markerFor({0, 0, 10}).Center(), IsNear(Vec2{540, 1010}, 0.01f));
    EXPECT_NEAR(markerFor({30, 0, 10}).max.x, 1080 - 24, 0.01f);
    EXPECT_NEAR(markerFor({30, 0, 10}).Center().y, 960, 0.01f);
    EXPECT_NEAR(markerFor({-5, 0, -10}).min.x, 24, 0.01f);
    EXPECT_NEAR(markerFor({0, 0, -10}).min.y, 24, 0.01f);
}

// Growth runs on real time and filling on game time. The frozen second brings the scale to 1.1 but
// no fill; one running second of two gives 0.5, and 1.1 more pass the end.
TEST_F(PlayHudTest, AWarningStopsFillingButNotGrowingWhileTheGameIsPaused) {
    const ShotWarning warning = Warn({30, 0, 10}, 2);
    world.time.scale = 0;
    RunFor(1);
    EXPECT_NEAR(marker->GetNode().LocalScale().x, 1.1f, 0.001f);
    world.time.scale = 1;
    RunFor(1);
    EXPECT_NEAR(marker->fillImage->fillAmount, 0.5f, 0.02f);
    RunFor(1.1);
    EXPECT_FALSE(warning.IsShowing());
    EXPECT_TRUE(marker->IsFinished());
    EXPECT_FALSE(marker->GetNode().IsActive());
}

TEST_F(PlayHudTest, AShooterNeitherWaitsForNorHidesAMarkerThatAnotherHasTaken) {
    // Zero seconds finish this warning at once, which frees the marker for the next shooter. The
    // assertion below makes sure it really was reused.
    const ShotWarning first = Warn({0, 0, 10}, 0);
    const Handle<UIIndicatorEnemyShoot> firstMarker = marker;
    const ShotWarning second = Warn({1, 0, 10}, 1);
    ASSERT_EQ(marker, firstMarker);

    EXPECT_FALSE(first.IsShowing());
    first.Hide();
    EXPECT_TRUE(second.IsShowing());
    second.Hide();
    EXPECT_FALSE(second.IsShowing());
    // Hiding ends the warning, but the marker does not report itself as finished for that.
    EXPECT_FALSE(marker->IsFinished());
}

TEST_F(PlayHudTest, TheScopeHidesRestsOrFollowsByItsLevel) {
    const UIScope& scope = *world.FindAll<UIScope>().at(0);
    const Node& reticle = scope.scopeT->GetNode();
    const Vec3 rest = reticle.Position();
    const auto runAtLevel = [&](int level) {
        Data().settings.symbols.SetValue(level);
        RunFor(1);
        return reticle.Get<Image>().color;
    };
    // Aim and target are set once before the levels change, so the first differences come from the
    // level alone: 1 hides, 2 rests, 3 follows.
    hero->aiming = true;
    hero->target = {world.CreateNode("Enemy", {0, 0, 10})};

    runAtLevel(1);
    EXPECT_FALSE(reticle.IsActive());
    EXPECT_EQ(runAtLevel(2), scope.normalColor);
    EXPECT_TRUE(reticle.IsActive());

    EXPECT_EQ(runAtLevel(3), scope.hitColor);
    EXPECT_THAT(reticle.Position(), IsNear(Vec3{540, 960, 0}, 0.1f));
    hero->target.canBeHit = false;
    EXPECT_EQ(runAtLevel(3), scope.coverColor);

    // Behind the camera the target has no place on the screen, so the reticle goes back to its
    // resting point and colour.
    hero->target.hitT->SetPosition({0, 0, -10});
    EXPECT_EQ(runAtLevel(3), scope.normalColor);
    EXPECT_THAT(reticle.Position(), IsNear(rest, 0.1f));
}

class BottleHudTest : public PlayHudTest {
protected:
    BottleHudTest() : PlayHudTest(AddBottleHud) {}
};

TEST_F(BottleHudTest, TheTimerReadsForwardAndHintsUntilItRuns) {
    const UITimer& timer = *UITimer::Instance;
    // The text is stored back to front and the layout turns it round for display, with the Persian
    // decimal separator.
    EXPECT_EQ(timer.timerText->text, "005.21");
    EXPECT_EQ(timer.timerText->Layout().shown, "12٫500");
    EXPECT_TRUE(timer.tutorialTextGO->IsActive());

    hero->running = true;
    // Rounds to three places instead of cutting off, so 59.9999 reads as 60 and not 59.999.
    hero->timeLeft = 59.9999f;
    RunFrames(1);
    EXPECT_EQ(timer.timerText->Layout().shown, "60٫000");
    EXPECT_FALSE(timer.tutorialTextGO->IsActive());
}

}  // namespace
