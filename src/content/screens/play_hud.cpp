/*
 * Assembles the widgets of a round under the scene and gathers what the round has to wire into a
 * PlayHud. The fortress and the bottle stage share one core: magazine, score, control canvas,
 * shoot area, scope and compass. The fortress adds enemy warnings and the hit pulse, the bottle
 * stage a timer. Press and release on the shoot area also go to the handedness component, which is
 * given the score and the magazine as its widgets.
 */
#include "content/screens/play_hud.h"

#include "content/data/game_data.h"
#include "content/fortress/briefings.h"
#include "content/screens/magazine_widget.h"
#include "content/screens/score_widget.h"
#include "content/texts/hud_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "foundation/gyro/gyro_debug_ui.h"
#include "modes/round/ui_control.h"
#include "modes/round/ui_indicator.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/round/ui_scope.h"
#include "modes/round/ui_set_left_hand.h"
#include "modes/round/ui_timer.h"

namespace {

/// A widget's first frame clears it, so that must come before the mode fills it in.
constexpr int aheadOfTheMode = -100;
constexpr Vec2 scopeRest{0.5f, 0.68f};  // shares of the screen, on the aim line

// One reticle rect fills both scopeT and scopeImage, while the component itself stands on the
// control canvas.
void AddScope(Node& controls) {
    UIRect& reticle = AddImage(controls, "Scope", At(scopeRest, {}, {150, 150}), sprites::Scope()).GetRect();
    auto& scope = controls.Add<UIScope>();
    scope.showSymbols = &Data().settings.symbols;
    scope.scopeT = scope.scopeImage = reticle;
    scope.hitColor = Rgb(0x5cf25c);
    scope.coverColor = Rgb(0xff4a3d);
}

// The needle is a separate image on the button's face, so it can turn while the button stays
// upright.
Button& AddCompass(Node& controls) {
    Button& button =
        AddRoundButton(controls, "Compass", At(anchors::topRight, {-108, -104}, {144, 144}), sprites::Compass(), {});

    auto& compass = controls.Add<GyroDebugUI>();
    compass.gyroData = &Data().gyro;
    compass.gameLevelSettings = &Data().levelSettings;
    compass.gyroArrowT = AddImage(*button.face, "Needle", Stretched(), sprites::CompassNeedle()).GetNode();
    compass.buttonT = button.GetNode();
    compass.blinkScaleTS = {Vec3{1}, Vec3{1.25f}, motion::Breathe(0.28f)};
    return Sounding(button);
}

// The pulse runs on the sign below the marker, not on the marker itself, so the marker's own scale
// stays free. The fuse is a child of the sign and pulses with it.
void BuildEnemyWarning(Node& marker) {
    AddRect(marker, Centered({104, 104}));
    Node& sign = AddImage(marker, "Sign", Stretched(), sprites::Warning()).GetNode();
    TweenUniformScale(sign, {1.0f, 1.1f, motion::Breathe(0.2f)});

    Image& fuse = AddImage(sign, "Fuse", Stretched(4), sprites::Ring(), palette::gold);
    fuse.fill = ImageFill::Clockwise;
    marker.Add<UIIndicatorEnemyShoot>().fillImage = fuse;
}

void AddTimer(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Timer", depths::hud);
    auto& timer = canvas.GetNode().Add<UITimer>();
    timer.canvas = canvas;

    Node& plate = AddWell(canvas.GetNode(), "Timer Plate", At(anchors::top, {0, -104}, {400, 124}));
    AddIcon(plate, "Clock", FromRight(-30, {144, 144}, 4), icons::Clock());
    timer.timerText = AddText(plate, "Time Left", Stretched(20, 0, 110, 0), "",
                              lettering::number.Sized(78).Ordered(TextOrder::CharactersReversed));
    timer.timerScaleTS = {1.0f, 1.2f, motion::Blip()};
    timer.timerColorTS = {palette::gainText, palette::text, {0.6f, Ease::InQuad}};

    const Label& bonus = AddText(plate, "Time Added", At(anchors::left, {-72, 0}, {130, 100}),
                                 texts::timer::secondAdded, lettering::title.Sized(76).In(palette::gainText));
    // The bonus fades through this group's alpha, from 1 to 0 in 0.8 seconds, so the label's own
    // color stays untouched.
    timer.timerAddCG = bonus.GetNode().Add<CanvasGroup>();
    timer.timerAlphaTS = {1.0f, 0, {0.8f, Ease::InCubic}};

    Label& hint = AddText(plate, "Timer Hint", At(anchors::bottom, {0, -72}, {900, 80}), texts::timer::hint,
                          lettering::heading.In(palette::gold));
    timer.tutorialTextGO = hint.GetNode();
    TweenUniformScale(hint.GetNode(), motion::Pulse(1.05f));
}

// The magazine and the score come first, since the handedness component is given both. The
// briefing arrives already built, because the caller's argument is evaluated before this body
// runs.
PlayHud AddSharedWidgets(Node& scene, UITutorial& briefing) {
    UIMagazine& magazine = AddMagazineWidget(scene);
    magazine.order = aheadOfTheMode;
    UIScore& score = AddScoreWidget(scene);
    score.order = aheadOfTheMode;

    Canvas& canvas = AddCanvas(scene, "Controls", depths::page);
    Node& controls = canvas.GetNode();
    controls.Add<UIControl>().canvas = canvas;

    auto& shootArea = AddElement(controls, "Shoot").Add<PointerArea>();
    auto& handedness = controls.Add<UISetLeftHand>();
    handedness.widgets = {score, magazine};
    shootArea.Pressed.Subscribe(handedness, &UISetLeftHand::ClickDownOnShoot);
    shootArea.Released.Subscribe(handedness, &UISetLeftHand::ClickUpOnShoot);

    AddScope(controls);
    // AddCompass runs while this list is being filled, so the compass joins the controls after the
    // scope.
    return {controls, shootArea, AddCompass(controls), briefing, handedness};
}

}  // namespace

void AddWarningArea(Node& scene) {
    // Over the widgets: an enemy behind the hero is marked on the very edge where the magazine and the score stand.
    Node& canvas = AddCanvas(scene, "Warnings", depths::hud + 1).GetNode();
    auto& indicator = canvas.Add<UIIndicator>();
    indicator.prefab = &Data().prefabs;
    indicator.t = RectOf(canvas);
}

UIHitPulse& AddHitPulse(Node& scene) {
    // Under every widget, so that they stay readable through it.
    Node& canvas = AddCanvas(scene, "Hit Pulse", depths::page - 1).GetNode();
    auto& pulse = canvas.Add<UIHitPulse>();
    pulse.edge = AddImage(canvas, "Edge", Stretched(), sprites::HitEdge());
    return pulse;
}

PlayHud AddFortressHud(Node& scene) {
    PlayHud hud = AddSharedWidgets(scene, AddFortressBriefing(scene));
    AddWarningArea(scene);
    hud.hitPulse = AddHitPulse(scene);
    return hud;
}

// No hit pulse is added here, so the handle in the returned PlayHud stays empty and has to be
// tested before use.
PlayHud AddBottleHud(Node& scene) {
    AddTimer(scene);
    return AddSharedWidgets(scene, AddBottleBriefing(scene));
}

void RegisterHudTemplates(PrefabsSO& prefabs) {
    // What is registered is the builder function. It gets nothing but the marker's node, so
    // handles into a particular scene have no place in it.
    prefabs.Add(hud::enemyWarning, BuildEnemyWarning, Pooling::On);
}
