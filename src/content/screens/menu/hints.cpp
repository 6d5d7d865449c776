/*
 * Adds the menu's hints, each a speech bubble and a tapping hand on a canvas beside its button,
 * and lists them with one manager. A hint is remembered under a save key made from its button's
 * node name. Those keys also link the hints into a sequence, in which the later ones name the
 * earlier as conditions.
 */
#include "content/screens/menu/hints.h"

#include "content/scenes/scenes.h"
#include "content/screens/menu/menu_page.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "frontend/tutorial/menu_tutorial_manager.h"

namespace {

struct Hint {
    Button& button;
    const char* text;
    Vec2 bubbleOffset;  // from the button's centre
};

/// The hand presses, and a light flares under its finger.
const AnimationGraph& TappingHand() {
    // The hand comes down until 0.45 seconds, rests until 0.6 and is lifted again by 1.1. The
    // light starts to grow at 0.4, just before the touch, and is gone by the end. The first and
    // last keys are equal, so the loop has no jump.
    constexpr float period = 1.1f;
    constexpr float touch = 0.45f;
    constexpr Vec3 lifted{34, -40, 0};
    // Static, because the graph points to the clip and the animators point to the graph. Both must
    // outlive the hints, which can share them as they never change.
    static const AnimationClip tap{
        period,
        true,
        {{.node = "Hand",
          .positions = BakeKeys(period, {{0, lifted}, {touch, {}, Ease::InQuad}, {0.6f, {}}, {period, lifted}}),
          .scales = BakeKeys(period, {{0, Vec3{1}}, {touch, Vec3{0.86f}, Ease::InQuad}, {period, Vec3{1}}})},
         {.node = "Light",
          .scales = BakeKeys(period, {{touch - 0.05f, {}}, {0.7f, Vec3{1}, Ease::OutCubic}, {period, {}}})}}};
    static const AnimationGraph graph{{{.name = "Hand On Light Blink", .clip = &tap}}};
    return graph;
}

Animator& AddHand(Node& canvas) {
    constexpr Vec2 fingertip{0.43f, 0.95f};
    // The spot has no size and marks the point that is touched. The light is centred on it, and
    // the hand's pivot is its fingertip, so the finger lands in the middle of the light.
    Node& spot = AddElement(canvas, "Spot", At({0.86f, 0.45f}, {}, {}));
    AddImage(spot, "Light", Centered({280, 280}), sprites::Glow());
    AddImage(spot, "Hand", At(anchors::center, {}, {160, 160}, fingertip), sprites::HintHand());
    auto& animator = spot.Add<Animator>();
    animator.graph = &TappingHand();
    return animator;
}

void AddBubble(Node& canvas, const Hint& hint) {
    Node& bubble = AddImage(canvas, "Bubble", Centered({540, 112}, hint.bubbleOffset), sprites::Bubble()).GetNode();
    AddText(bubble, "Text", Stretched(20, 12, 20, 2), hint.text, lettering::body.Sized(42).In(palette::ink));
}

/// It lies beside its button in their slot, so that it is hidden with the slot but does not pulse with the button.
TutorialMenuClick& AddHint(const Hint& hint) {
    const Node& target = hint.button.GetNode();
    Canvas& canvas = AddCanvas(*target.Parent(), target.name + " Hint", depths::hint);
    AddBubble(canvas.GetNode(), hint);

    auto& click = canvas.GetNode().Add<TutorialMenuClick>();
    // Renaming a button's node changes this key, and a hint already done would then count as new.
    // The button must also have a parent, since the canvas is added there.
    click.saveKey = "MainMenu.Hint." + target.name;
    click.canvas = canvas;
    click.anim = AddHand(canvas.GetNode());
    click.clickButton = hint.button;
    click.setTutorialDoneOnButton = true;
    return click;
}

}  // namespace

void AddMenuHints(Node& scene, const MenuPage& page) {
    const std::string hasFought = std::string("PlayCount_") + scenes::fortress;
    auto& manager = scene.AddChild("Hints").Add<MenuTutorialManager>();

    TutorialMenuClick& first = AddHint({*page.play, texts::hints::play, {-100, -140}});
    // Having played the fortress once also ends this hint, even if its button was not clicked
    // under it.
    first.endConditionsAny = {hasFought};
    manager.tutorialMenuClicks.emplace_back(first);

    TutorialKeys earlier{hasFought};
    for (const Hint& hint :
         {Hint{*page.upgrades, texts::hints::upgrades, {0, 160}}, Hint{*page.tasks, texts::hints::tasks, {-140, 160}},
          Hint{*page.dailyMission, texts::hints::dailyMission, {-40, -300}}}) {
        TutorialMenuClick& click = AddHint(hint);
        // The conditions are taken before the hint's own key is added, or it would wait for
        // itself. Upgrades thus waits for a played fortress, tasks also for the upgrades hint, and
        // the daily mission for both hints as well.
        click.showConditions = earlier;
        earlier.push_back(click.saveKey);
        manager.tutorialMenuClicks.emplace_back(click);
    }
}
