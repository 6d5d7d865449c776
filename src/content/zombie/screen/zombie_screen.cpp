/*
 * Builds the run's screen in code and hands the parts that change during play to ZombieHUD, which
 * drives them afterwards. AddZombieScreen makes the HUD first, because each helper after it stores
 * references to its images, labels and frames there. Button presses and the briefing's continue
 * event travel the other way, into the HUD and the tutorial. The controls node is made before the
 * shared widgets, since the missile button and the pause menu are attached to it. The missile's
 * template is registered separately and is tied to the missile button only by a shared name.
 */
#include "content/zombie/screen/zombie_screen.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/projectiles.h"
#include "content/fortress/briefing_pictures.h"
#include "content/fortress/briefings.h"
#include "content/screens/magazine_widget.h"
#include "content/screens/missile_button.h"
#include "content/screens/pause_menu.h"
#include "content/screens/play_hud.h"
#include "content/screens/results_screen.h"
#include "content/screens/score_widget.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "content/zombie/texts/zombie_screen_texts.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/resources.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/round/ui_set_left_hand.h"
#include "modes/shared/missile.h"
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/hud/zombie_tutorial.h"

namespace {

constexpr int magazineCapacity = 7;  // cartridges of the pistol
constexpr int ringSteps = 5;         // kills from one multiplier to the next
constexpr Vec2 cornerButton{144, 144};
// Offsets count right and up as positive, so both corner buttons lie left of and below their
// corner.
constexpr Vec2 recenterPosition{-108, -104};  // from the top right corner
// 168 units below the recentre button; as each is 144 high, a gap of 24 stays between them.
constexpr Vec2 reloadPosition{-108, -272};    // under the recentre button
constexpr Vec2 healthPlatePosition{0, -104};  // from the top middle
constexpr Vec2 healthPlateSize{460, 100};
constexpr Vec2 knifePosition{-236, 640};  // from the bottom middle: beside the magazine, away from the thumb
constexpr Vec2 knifeSize{140, 140};
constexpr Vec2 promptPosition{0, -430};  // from the top middle, under the health bar

Button& AddRecenterButton(Node& controls, ZombieHUD& hud) {
    Button& button = AddRoundButton(controls, "Recenter", At(anchors::topRight, recenterPosition, cornerButton),
                                    sprites::Compass(), {});
    AddImage(*button.face, "Needle", Stretched(), sprites::CompassNeedle());
    Bind(button, hud, &ZombieHUD::Recenter);
    return button;
}

Button& AddReloadButton(Node& controls, ZombieHUD& hud) {
    Button& button = AddIconButton(controls, "Reload", At(anchors::topRight, reloadPosition, cornerButton), Tone::Blue,
                                   icons::Reload());
    Bind(Sounding(button), hud, &ZombieHUD::Reload);
    return button;
}

/// A disc that fills round as the knife recovers, with the blade over it, grey until it is ready.
void AddKnifeIndicator(Node& controls, ZombieHUD& hud) {
    Node& block = AddElement(controls, "Knife", At(anchors::bottom, knifePosition, knifeSize));
    // The HUD holds the whole block, so moving it to the thumb's other side carries the disc, ring
    // and blade along.
    hud.knifeIndicator = RectOf(block);
    AddImage(block, "Disc", Stretched(), sprites::Circle(), palette::shadow);
    Image& fill = AddImage(block, "Readiness", Stretched(), sprites::Ring(), palette::gold);
    fill.fill = ImageFill::Clockwise;
    hud.knifeFill = fill;
    // Inset by 26 on each side, the blade is 88 units across in the 140 of the block and leaves
    // the ring visible around it.
    hud.knifeIcon = AddIcon(block, "Blade", Stretched(26), icons::Knife());
}

void AddRoutePrompt(Node& controls, ZombieHUD& hud) {
    Label& prompt = AddText(controls, "Route Prompt", At(anchors::top, promptPosition, {940, 110}),
                            texts::zombie::screen::routePrompt, lettering::title.Sized(54).In(palette::gold));
    TweenUniformScale(prompt.GetNode(), motion::Pulse(1.05f));
    hud.routePrompt = prompt.GetNode();
    // Starts hidden; the HUD keeps the node itself, so it can switch the prompt on at a
    // crossroads.
    prompt.GetNode().SetActive(false);
}

/// The surface comes first, so that every button above it takes its own presses.
Node& AddControls(Node& scene, ZombieHUD& hud) {
    Canvas& canvas = AddCanvas(scene, "Controls", depths::page);
    Node& controls = canvas.GetNode();
    hud.controlCanvas = canvas;
    hud.controls = AddElement(controls, "Touch Surface").Add<ZombieGesture>();
    // Anchored at six tenths of the screen's height, a little above the middle, whatever the
    // screen's shape.
    hud.scope = AddImage(controls, "Scope", At({0.5f, 0.6f}, {}, {150, 150}), sprites::Scope());
    AddRecenterButton(controls, hud);
    AddReloadButton(controls, hud);
    AddKnifeIndicator(controls, hud);
    AddRoutePrompt(controls, hud);
    return controls;
}

/// A plate at the top with the heart at its right and the bar draining toward it, the number over the bar.
void AddHealthBar(Node& scene, ZombieHUD& hud) {
    Canvas& canvas = AddCanvas(scene, "Health", depths::hud);
    hud.healthCanvas = canvas;
    Node& plate = AddWell(canvas.GetNode(), "Health Plate", At(anchors::top, healthPlatePosition, healthPlateSize));
    hud.healthRewardFrame = RectOf(plate);
    AddIcon(plate, "Heart", FromRight(8, {84, 84}), icons::Heart());
    // The right margin of 104 clears the heart, which takes up 8 to 92 from that edge. In a plate
    // of 460 by 100 the track is 332 by 48, and the fill inside it 324 by 40.
    Node& track = AddImage(plate, "Track", Stretched(24, 26, 104, 26), sprites::Rounded(), palette::ink).GetNode();
    Image& fill = AddImage(track, "Fill", Stretched(4), sprites::Rounded(), palette::text);
    // The fill is held at its right end, so its left edge recedes as health falls: at a quarter,
    // the 81 units nearest the heart remain.
    fill.fill = ImageFill::FromRight;
    hud.healthFill = fill;
    hud.healthLabel = AddText(plate, "Health", Stretched(24, 0, 104, 0), "", lettering::number.Sized(50));
}

void AddWarnings(Node& scene, ZombieHUD& hud) {
    AddWarningArea(scene);
    // Looks up by name the node that AddWarningArea has just made, so the two calls must keep this
    // order and the name must match.
    hud.warningLayer = RectOf(scene.GetChild("Warnings"));
    // A recipe run later for each marker, so it captures nothing from this function.
    hud.attackWarningPrefab = [](Node& marker) {
        AddRect(marker, Centered({104, 104}));
        Node& sign = AddImage(marker, "Sign", Stretched(), sprites::Warning()).GetNode();
        // Only the sign breathes, and the fuse with it as its child; the marker's own scale is
        // left alone.
        TweenUniformScale(sign, {1.0f, 1.1f, motion::Breathe(0.2f)});
        Image& fuse = AddImage(sign, "Fuse", Stretched(4), sprites::Ring(), palette::gold);
        fuse.fill = ImageFill::Clockwise;
        marker.Add<UIIndicatorEnemyShoot>().fillImage = fuse;
    };
    // A pointer to the setting, not a copy, so a change made in the pause menu can take effect
    // during the run.
    hud.showAttackWarnings = &Data().settings.symbols;
}

void AddSharedWidgets(Node& scene, Node& controls, ZombieHUD& hud, GraphicManager& graphics) {
    UIMagazine& magazine = AddMagazineWidget(scene, magazineCapacity);
    hud.magazine = magazine;
    // The magazine's own number serves again as the place where a reward of magazines is shown, so
    // no second widget is needed.
    hud.magazineRewardFrame = magazine.magNumberT;
    hud.magazineRewardLabel = magazine.magNumber;
    hud.score = AddScoreWidget(scene, ringSteps);

    // The screen turns the widgets to the thumb's side itself, so this one only lists them.
    auto& sides = controls.Add<UISetLeftHand>();
    UIMissile& missile = AddMissileButton(scene, controls, sides, icons::Magazine());
    // Must be the name that RegisterZombieScreenTemplates registers, or the button would launch a
    // different missile.
    missile.missilePrefabName = zombie_screen::missile;
    hud.missile = missile;

    hud.pauseMenu = AddPauseMenu(scene, controls, graphics);
    hud.hitPulse = AddHitPulse(scene);
    hud.results = AddResultsScreen(scene, Data().zombie, ResultsFor::Fortress);
}

void DrawKnifeStroke(Node& field) {
    AddIcon(field, "Zombie", Centered({120, 120}, {0, 30}), icons::ModeZombie());
    AddIcon(field, "Blade", Centered({90, 90}, {0, -40}), icons::Knife());
    AddIcon(field, "Left", Centered({56, 56}, {-110, -40}), icons::ArrowLeft());
    AddIcon(field, "Right", Centered({56, 56}, {110, -40}), icons::ArrowRight());
}

void DrawSigns(Node& field) {
    const Sprite rewards[] = {icons::Heart(), sprites::Coin(), icons::Magazine()};
    // The boards stand at x = -100, 0 and 100; at 92 wide they leave gaps of 8.
    for (int k = 0; k < 3; ++k) {
        const float x = 100 * static_cast<float>(k - 1);
        Node& board = AddCard(field, "Sign", Centered({92, 92}, {x, 20}));
        AddIcon(board, "Reward", Stretched(14), rewards[k]);
    }
    AddIcon(field, "Aim", Centered({70, 70}, {0, -70}), icons::Target());
}

void AddZombieBriefing(Node& scene, ZombieHUD& hud) {
    namespace lines = texts::zombie::briefing;
    // The page pictures capture this sprite by value, as they may be drawn after this function has
    // returned.
    const Sprite zombie = icons::ModeZombie();
    // A page is a picture, a title, a detail, and optionally a line about keys with their icons.
    // The page on signs leaves the last two out.
    UITutorial& briefing =
        AddBriefing(scene, lines::title,
                    {{[zombie](Node& field) { DrawTurning(field, zombie); },
                      lines::walk,
                      lines::walkDetail,
                      lines::walkKeys,
                      {icons::KeyRight(), icons::KeyLeft(), icons::KeyD(), icons::KeyA()}},
                     {[zombie](Node& field) { DrawFiring(field, zombie); },
                      lines::fire,
                      lines::fireDetail,
                      lines::fireKeys,
                      {icons::Mouse()}},
                     {DrawKnifeStroke, lines::knife, lines::knifeDetail, lines::knifeKeys, {icons::MouseDrag()}},
                     {DrawSigns, lines::signs, lines::signsDetail}});
    auto& tutorial = briefing.GetNode().Add<ZombieTutorial>();
    tutorial.canvas = briefing.canvas;
    // Capturing the tutorial by reference holds because it sits on the same node as the briefing
    // that raises the event.
    briefing.Continued.Subscribe(tutorial, [&tutorial] { tutorial.Continue(); });
    hud.tutorial = tutorial;
}

}  // namespace

ZombieHUD& AddZombieScreen(Node& scene, GraphicManager& graphics) {
    // The HUD has a node of its own, but the widgets are added to the scene and not beneath it, so
    // switching this node off would not hide them.
    auto& hud = scene.AddChild("Zombie Screen").Add<ZombieHUD>();
    Node& controls = AddControls(scene, hud);
    AddHealthBar(scene, hud);
    AddSharedWidgets(scene, controls, hud, graphics);
    AddWarnings(scene, hud);
    AddZombieBriefing(scene, hud);
    return hud;
}

void RegisterZombieScreenTemplates(PrefabsSO& prefabs) {
    prefabs.Add(
        zombie_screen::missile,
        [](Node& strike) {
            // Applies the round's strike to this node first, which gives it the Missile fetched
            // below; the lines after that change only what differs in this mode.
            Service<Resources>().Load(missiles::strike)(strike);
            auto& missile = strike.Get<Missile>();
            missile.missilePrefabName = zombie_screen::missile;
            missile.useDefaultDamage = false;  // the run kills what the blast reaches, and scores it
            // Drops the task types that came with the strike; the run's kills count through the
            // lists in ZombieStageSettings.
            missile.killTaskTypes.clear();
        },
        Pooling::On);
}
