/*
 * Puts together the tank's four lessons, each a drawing function with its texts and, but for the
 * missile's, icons of its keys. The lane change is drawn here, while the other pictures come from
 * drawing functions shared with the fortress. Continuing the briefing calls StartTheRun.
 */
#include "content/tank/tank_briefing.h"

#include "content/fortress/briefing_pictures.h"
#include "content/fortress/briefings.h"
#include "content/tank/texts/tank_screen_texts.h"
#include "content/ui/widgets.h"
#include "modes/tank/hud/tank_tutorial_swipe.h"
#include "modes/tank/match/tank_gameplay_manager.h"

using Tulvarin::TankMode::TankGameplayManager;
using Tulvarin::TankMode::TankTutorialSwipe;

namespace {

constexpr float laneWidth = 84;  // on the picture's patch of field
constexpr Vec2 laneSize{6, 200};
constexpr Vec2 tankPlace{0, 20};
constexpr Vec2 handStart{10, -14};  // the fingertip, just under the tank

/// A road of three lanes seen from above, with the tank in the middle one and a hand that swipes it aside.
void DrawLaneChange(Node& field) {
    // Lines at -126, -42, 42 and 126 bound three lanes whose middles are at -84, 0 and 84, where
    // the arrows and the tank stand.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        AddImage(field, "Lane Line", Centered(laneSize, {x * laneWidth, 0}), sprites::Rounded(), palette::quietText)
            .color.a = 0.45f;
    }
    AddIcon(field, "Tank", Centered({96, 96}, tankPlace), icons::ModeTank());
    AddIcon(field, "Left", Centered({46, 46}, {-laneWidth, tankPlace.y}), icons::ArrowLeft());
    AddIcon(field, "Right", Centered({46, 46}, {laneWidth, tankPlace.y}), icons::ArrowRight());

    // The pivot as a fraction of the picture, so that handStart places the fingertip and not the
    // middle of the hand.
    constexpr Vec2 fingertip{0.42f, 0.92f};
    Image& hand = AddIcon(field, "Hand", At(anchors::center, handStart, {96, 96}, fingertip), icons::Hand());
    field.Add<TankTutorialSwipe>([&](TankTutorialSwipe& swipe) {
        swipe.hand = hand.GetRect();
        // Centre and travel reuse the numbers of the drawing, so a new laneWidth moves the lanes
        // and the swipe together.
        swipe.center = handStart;
        swipe.travel = laneWidth;
    });
}

void StartTheRun() {
    // The manager is looked up when the briefing is continued, not when it is built; without one,
    // nothing happens.
    if (TankGameplayManager::Instance) TankGameplayManager::Instance->StartGame();
}

}  // namespace

UITutorial& AddTankBriefing(Node& scene) {
    namespace lines = texts::tank::briefing;
    // Captured by value below, so each lesson keeps its own copy and does not refer to a local of
    // this function.
    const Sprite target = sprites::BriefingSoldier();
    UITutorial& briefing = AddBriefing(
        scene, lines::title,
        {{DrawLaneChange, lines::lane, lines::laneDetail, lines::laneKeys, {icons::KeyRight(), icons::KeyLeft()}},
         {[target](Node& field) { DrawTurning(field, target); },
          lines::aim,
          lines::aimDetail,
          lines::aimKeys,
          {icons::KeyD(), icons::KeyA()}},
         {[target](Node& field) { DrawFiring(field, target); },
          lines::fire,
          lines::fireDetail,
          lines::fireKeys,
          {icons::Mouse()}},
         {DrawMissileStrike, lines::missile, lines::missileDetail}});
    briefing.Continued.Subscribe(briefing, StartTheRun);
    return briefing;
}
