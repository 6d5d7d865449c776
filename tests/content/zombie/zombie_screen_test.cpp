/*
 * Builds the whole zombie screen in a scene, binds it to a disabled run, and checks what its parts
 * show when the screen's methods are called directly. The fixture loads the scene, initializes the
 * screen with the run and steps one frame, so each test begins in the briefing. From there the
 * tests drive visibility, mirroring, warnings, health and reward pulses. The route sign and the
 * missile are built from their own templates and tested without a run.
 */
#include "content/zombie/screen/zombie_screen.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/projectiles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_hit_pulse.h"
#include "modes/round/ui_missile.h"
#include "modes/shared/missile.h"
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/hud/zombie_tutorial.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_route_sign.h"
#include "support/world_test.h"

namespace {

/// The whole screen, bound to a run that is still in its briefing.
class ZombieScreenTest : public WorldTest {
protected:
    ZombieScreenTest() {
        LoadScene([&](Node& scene) {
            auto& camera = scene.AddChild("Camera").Add<Camera>();
            auto& graphics = camera.GetNode().Add<GraphicManager>();
            // The camera is given before the screen is built, since AddZombieScreen receives this
            // graphics manager.
            graphics.cam = camera;
            hud = AddZombieScreen(scene, graphics);
            // Only bound to and read here: a run that played would need the whole scene.
            run = scene.AddChild("Run").Add<ZombieGameplayManager>(
                [](ZombieGameplayManager& made) { made.SetEnabled(false); });
        });
        // Binding waits until the scene has loaded, because both handles are filled inside the
        // callback above.
        hud->Initialize(*run);
        RunFrames(1);
    }

    /// Anchored x of the missile button, which stands away from the thumb: + on the left, − on the right.
    float MissileX() const { return hud->missile->magT->AnchoredPosition().x; }

    Handle<ZombieHUD> hud;
    Handle<ZombieGameplayManager> run;
};

TEST_F(ZombieScreenTest, BindingLeavesTheBriefingOverAHiddenScreenAndBindsTheSharedWidgetsToTheRun) {
    EXPECT_TRUE(hud->tutorial->canvas->IsEnabled());
    EXPECT_FALSE(hud->controlCanvas->IsEnabled() || hud->healthCanvas->IsEnabled());
    EXPECT_FALSE(hud->results->canvas->IsEnabled());
    EXPECT_FALSE(hud->scope->GetNode().IsActive());
    EXPECT_TRUE(hud->routePrompt->IsWithin(hud->controlCanvas->GetNode())) << "or it shows through pause and death";
    EXPECT_EQ(hud->tutorial->game.Get(), run.Get());
    EXPECT_EQ(hud->controls->game.Get(), run.Get());
    EXPECT_TRUE(hud->missile->zombie && hud->results->zombie && hud->pauseMenu->zombie);
    EXPECT_EQ(hud->missile->missilePrefabName, zombie_screen::missile);

    // Moving to play closes the briefing and opens both canvases that were hidden until now.
    hud->ShowPlay();
    EXPECT_FALSE(hud->tutorial->canvas->IsEnabled());
    EXPECT_TRUE(hud->controlCanvas->IsEnabled() && hud->healthCanvas->IsEnabled());
    hud->Pause(true);
    EXPECT_FALSE(hud->controlCanvas->IsEnabled());
    // The pause is lifted first, so that death meets a screen in play and not a paused one.
    hud->Pause(false);
    hud->HideForDeath();
    EXPECT_FALSE(hud->controlCanvas->IsEnabled());
}

TEST_F(ZombieScreenTest, TheWidgetsAndTheKnifeIndicatorMirrorToTheSideAwayFromTheThumb) {
    const Vec2 rightHanded = hud->knifeIndicator->AnchoredPosition();
    const float missileLeft = MissileX();
    // A position of zero would equal its own mirror image and let the sign checks below pass
    // without proving anything.
    ASSERT_GT(missileLeft, 0) << "a thumb on the right puts them on the left";

    hud->SetSide(false);
    // Only x changes sign; the height stays as it was.
    EXPECT_EQ(hud->knifeIndicator->AnchoredPosition(), (Vec2{-rightHanded.x, rightHanded.y}));
    EXPECT_FLOAT_EQ(MissileX(), -missileLeft);
    // Going back must give the first positions exactly, so switching sides repeatedly cannot make
    // the widgets drift.
    hud->SetSide(true);
    EXPECT_EQ(hud->knifeIndicator->AnchoredPosition(), rightHanded);
    EXPECT_FLOAT_EQ(MissileX(), missileLeft);
}

TEST_F(ZombieScreenTest, AttackWarningsFollowTheirSettingAndShowWhenThereIsNone) {
    Node& head = world.CreateNode("Head", {0, 1.7f, 8});
    // The screen keeps only the address of this local setting, so the setting has to outlive every
    // warning asked for while it is in place.
    IntSO symbols{"Test.Symbols", 0};
    hud->showAttackWarnings = &symbols;
    EXPECT_FALSE(hud->WarnRangedAttack(head, 1).IsShowing());
    // A warning that is switched off is not just hidden: no indicator is created for it at all.
    EXPECT_TRUE(hud->warningLayer->GetNode().FindAllInChildren<UIIndicatorEnemyShoot>().empty());

    symbols.SetValue(1);
    EXPECT_TRUE(hud->WarnRangedAttack(head, 1).IsShowing());
    // Without a setting the warnings default to on, so a screen that was never given one still
    // warns the player.
    hud->showAttackWarnings = nullptr;
    const ShotWarning unset = hud->WarnRangedAttack(head, 1);
    EXPECT_TRUE(unset.IsShowing());
    unset.Hide();
    EXPECT_FALSE(unset.IsShowing());
}

TEST_F(ZombieScreenTest, HealthRoundsUpAndIsRewrittenOnlyWhenItsNumberChanges) {
    // The label rounds 0.2 up to 1, so a living player never reads 0, while the bar takes the true
    // share: 0.2 / 100 = 0.002.
    hud->ShowHealth(0.2f, 100);
    EXPECT_EQ(hud->healthLabel->text, "1");
    EXPECT_FLOAT_EQ(hud->healthFill->fillAmount, 0.002f);

    // A marker text: if the label were written again, even with the same number, the marker would
    // be gone.
    hud->healthLabel->text = "untouched";
    // 0.9 also rounds up to 1, so the call changes nothing, and the bar keeps 0.002 instead of
    // moving to 0.009.
    hud->ShowHealth(0.9f, 100);
    EXPECT_EQ(hud->healthLabel->text, "untouched");
    EXPECT_FLOAT_EQ(hud->healthFill->fillAmount, 0.002f);

    hud->ShowHealth(50, 100);
    EXPECT_EQ(hud->healthLabel->text, "50");
    // Green and blue follow the filled share, 50 / 100 = 0.5, while red stays at 1.
    EXPECT_EQ(hud->healthFill->color, (Color{1, 0.5f, 0.5f, 1})) << "redder as it empties";
    // Here the share is 1.2, which has to be limited to 1 before it becomes a colour.
    hud->ShowHealth(120, 100);
    EXPECT_EQ(hud->healthFill->color, (Color{1, 1, 1, 1})) << "the colour keeps within white";
}

TEST_F(ZombieScreenTest, TheRimFlashesRedWhenTheShownHealthFallsAndNotWhenItRises) {
    ASSERT_TRUE(hud->hitPulse && hud->hitPulse->edge);
    // A reference to the live image, so each later read sees the current alpha.
    const Image& rim = *hud->hitPulse->edge;
    hud->ShowHealth(100, 100);
    RunFor(0.05);
    EXPECT_LT(rim.color.a, 0.05f) << "the first number shown is no blow";

    hud->ShowHealth(80, 100);
    RunFor(0.05);
    EXPECT_GT(rim.color.a, 0.4f);

    // Gives the flash time to die down; the alpha is then read as a baseline, so the check does
    // not rely on it being exactly zero.
    RunFor(2);
    const float settled = rim.color.a;
    hud->ShowHealth(90, 100);
    RunFor(0.05);
    EXPECT_LE(rim.color.a, settled + 1e-4f) << "a heal";
}

TEST_F(ZombieScreenTest, ASecondRewardRestartsThePulseFromRest) {
    Node& frame = hud->healthRewardFrame->GetNode();
    // The resting scale and colour are copied before the first pulse, since the pulse changes both
    // on the live widgets.
    const Vec3 rest = frame.LocalScale();
    const Color restColour = hud->healthLabel->color;

    hud->PulseHealthReward();
    EXPECT_EQ(hud->healthLabel->color, hud->rewardColor);
    RunFor(0.15);
    ASSERT_GT(frame.LocalScale().x, rest.x * 1.1f);
    // Comes while the frame is still swollen. If the second pulse took that scale and the reward
    // colour for its resting state, the frame and the label would never return to the values
    // copied above.
    hud->PulseHealthReward();
    EXPECT_EQ(frame.LocalScale(), rest);
    EXPECT_EQ(hud->healthLabel->color, hud->rewardColor);

    // This is 0.45 s after the first pulse began but only 0.3 s into the second; by 0.6 s the
    // second must have ended as well.
    RunFor(0.3);
    EXPECT_GT(frame.LocalScale().x, rest.x) << "still the second pulse, which the first's end has not cut short";
    RunFor(0.3);
    EXPECT_EQ(frame.LocalScale(), rest);
    EXPECT_EQ(hud->healthLabel->color, restColour);
}

TEST_F(ZombieScreenTest, AMultiplierSignRingsItsValueWithTheScoresBadge) {
    ZombieRouteSign& sign = Spawn(BuildZombieRouteSign).Get<ZombieRouteSign>();
    sign.Set(ZombieReward::Multiplier, ZombieStageSettings{}, 0, 2);
    sign.UseScoreBadge(*hud->score);
    const Node& badge = sign.label->GetNode().Parent()->GetChild("Score Multiplier Ring");
    // Both heights are multiplied by their world scale, because the ring and the label may be
    // scaled differently and their local sizes could not be compared.
    const float badgeHeight = RectOf(badge).Size().y * badge.WorldScale().y;
    const float textHeight = sign.label->style.size * sign.label->GetNode().WorldScale().y;
    EXPECT_GT(badgeHeight, 1.5f * textHeight) << "the ring stands round the value, as round the screen's multiplier";
}

TEST_F(WorldTest, AZombieRouteSignStandsOnTheGroundWithABoxAnIconForEachRewardAndAnArrow) {
    Node& root = Spawn(BuildZombieRouteSign);
    const ZombieRouteSign& sign = root.Get<ZombieRouteSign>();
    ASSERT_TRUE(sign.hitArea && sign.label && sign.icon && sign.directionArrow);
    EXPECT_EQ(sign.icons.size(), 5u);
    // The icons are indexed by the reward's number, so their order in the list matters.
    for (int reward = 0; reward < 4; ++reward) EXPECT_TRUE(sign.icons[reward]) << reward;

    const BoxCollider& box = *sign.hitArea;
    // The node's position is taken as the middle of the box, so half the height below it is the
    // lower edge.
    const float bottom = box.GetNode().Position().y - box.size.y / 2;
    EXPECT_GT(bottom, 0.5f) << "the board stands on its post, over the ground";
    // A box 2.3 wide just passes, as 2.3 × 1.15 = 2.645.
    EXPECT_LT(box.size.x * 1.15f, 2.65f) << "three of them fit the widest spacing";
    const Canvas& canvas = root.GetChild("Board").Get<Canvas>();
    EXPECT_EQ(canvas.space, CanvasSpace::World);
    // The rectangle is measured in canvas units, so its height is scaled before half of it is
    // taken off the centre: 200 units at a scale of 0.01 need a centre 1 above the ground.
    EXPECT_NEAR(canvas.GetNode().Position().y - RectOf(canvas.GetNode()).Size().y * canvas.GetNode().LocalScale().y / 2,
                0, 1e-4f)
        << "its foot on the ground";
}

}  // namespace

namespace {

TEST_F(WorldTest, TheZombieRunsMissileLeavesTheKillingToTheRun) {
    RegisterProjectileTemplates(Data().prefabs);
    RegisterZombieScreenTemplates(Data().prefabs);
    // Both sets of templates are registered before the registry is initialized, and only then is
    // the missile looked up by name.
    Data().prefabs.Initialize();
    const Missile& missile = Data().prefabs.GetPrefab(zombie_screen::missile).Create({}).Get<Missile>();
    // With this flag on, the missile would deal damage of its own besides what the run decides.
    EXPECT_FALSE(missile.useDefaultDamage);
    EXPECT_EQ(missile.missilePrefabName, zombie_screen::missile) << "it goes back to its own pool";
    EXPECT_TRUE(missile.killTaskTypes.empty()) << "the fortress's missile kills are not the zombie run's";
}

}  // namespace
