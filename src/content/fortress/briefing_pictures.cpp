/*
 * Draws the five moving pictures of the briefings out of icons and tweens. Apart from the bobbing
 * runner, the tweens share one loop length and are timed by keys given as shares of that loop, so
 * the movements within a picture stay in step without any code running per frame. A tween takes
 * its first value at progress 0 and its second at progress 1. Where figures must move together,
 * they are children of one empty element that carries the tween.
 */
#include "content/fortress/briefing_pictures.h"

#include "content/texts/hud_texts.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/ui_tweens.h"

namespace {

// A key at 0.5 is thus reached after 1.3 seconds.
constexpr float loopSeconds = 2.6f;

/// Plays over and over through keys of (share of the loop, progress).
TweenTiming Keyed(std::initializer_list<Vec2> keys) {
    // Only the curve is replaced; length and repetition come from motion::Loop.
    TweenTiming timing = motion::Loop(loopSeconds);
    timing.curve = Curve::EaseInOut(keys);
    return timing;
}

/// Pops up at that share of the loop, stays for a moment and is gone.
void PopUpAt(Node& node, float moment) {
    // With a moment of 0.55 the figure peaks at 0.6 of the loop, has settled at 0.75 and is gone
    // at 0.83. A moment above 0.72 would push the last key past the end of the loop.
    const TweenTiming timing = Keyed({{moment, 0}, {moment + 0.05f, 1.15f}, {moment + 0.2f, 1}, {moment + 0.28f, 0}});
    TweenUniformScale(node, {0.0f, 1, timing});
}

Node& AddFigure(Node& parent, const Sprite& sprite, Vec2 position, float size, Color color = {}) {
    return AddIcon(parent, "Figure", Centered(Vec2{size}, position), sprite, color).GetNode();
}

/// Its node stands on the fingertip.
Node& AddHand(Node& parent, Vec2 position) {
    constexpr Vec2 fingertip{0.42f, 0.92f};
    return AddIcon(parent, "Hand", At(anchors::center, position, {96, 96}, fingertip), icons::Hand()).GetNode();
}

}  // namespace

void DrawTurning(Node& field, const Sprite& target) {
    AddFigure(field, target, {-88, 48}, 88);
    AddFigure(field, target, {88, 48}, 88);

    // An element without size, used as the pivot for hero, aim line and scope. The targets lie 88
    // to the side and 120 above it, which is about 149 away at 36 degrees. Hence the scope's
    // distance of 149 and the swing of 36 to either side; move a target and both must follow.
    Node& hero = AddElement(field, "Hero", Centered({}, {0, -72}));
    AddImage(hero, "Aim Line", Centered({16, 66}, {0, 92}), sprites::BriefingAimLine());
    AddFigure(hero, sprites::Scope(), {0, 149}, 62);
    AddFigure(hero, sprites::BriefingHero(), {-4, 22}, 92);
    Node& phone = AddFigure(field, icons::PhoneTurn(), {114, -54}, 92);

    // Ends on the progress it began with, so the loop restarts without a jump.
    const TweenTiming swing = Keyed({{0.15f, 0}, {0.5f, 1}, {0.65f, 1}, {1, 0}});
    TweenLocalEuler(hero, {Vec3{0, 0, 36}, Vec3{0, 0, -36}, swing});
    TweenLocalEuler(phone, {Vec3{0, 0, 22}, Vec3{0, 0, -22}, swing});
}

void DrawFiring(Node& field, const Sprite& target) {
    constexpr Vec2 aim{-58, 6};
    constexpr Vec2 touch{84, 4};
    constexpr float release = 0.55f;
    AddFigure(field, target, aim, 132);
    AddFigure(field, sprites::Scope(), aim, 128, palette::gainText);
    PopUpAt(AddFigure(field, icons::Blast(), aim, 124), release);

    // The finger lifts between 0.51 and 0.59, around the release at 0.55, when the blast starts to
    // grow.
    const TweenTiming press = Keyed({{0.1f, 0}, {0.2f, 1}, {release - 0.04f, 1}, {release + 0.04f, 0}});
    TweenUniformScale(AddFigure(field, sprites::Ring(), touch, 76), {0.0f, 1, press});
    // The hand shrinks while the ring grows, as both follow the same press.
    TweenUniformScale(AddHand(field, touch), {1.12f, 0.88f, press});
}

void DrawCover(Node& field) {
    constexpr Vec2 running{78, -22};
    Node& runner = AddFigure(field, sprites::BriefingRunner(), running, 132);
    TweenAnchoredPosition(RectOf(runner), {running, running + Vec2{0, 7}, motion::Breathe(0.16f)});
    AddFigure(field, icons::Tick(), {84, 70}, 62);

    // The left half is the counterpart to the ticked runner: a helmet behind sandbags, crossed
    // out.
    AddFigure(field, icons::Helmet(), {-78, -6}, 54);
    AddFigure(field, sprites::BriefingSandbags(), {-78, -48}, 150);
    AddFigure(field, icons::Close(), {-78, 62}, 58, palette::lossText);
}

void DrawMissileStrike(Node& field) {
    constexpr Vec2 button{-112, -50};
    constexpr Vec2 impact{66, 6};
    constexpr float release = 0.6f;
    AddFigure(field, sprites::BriefingSoldier(), impact + Vec2{-34, 30}, 82);
    AddFigure(field, sprites::BriefingSoldier(), impact + Vec2{40, 14}, 82);
    AddFigure(AddFigure(field, sprites::RedDisc(), button, 84), icons::Missile(), {0, 3}, 56);

    Node& finger = AddElement(field, "Finger", Centered({}, button));
    // Hand and marker ride on this element. It reaches the target at 0.45, waits through the
    // release at 0.6 and turns back at 0.88, just when the blast has vanished.
    TweenAnchoredPosition(RectOf(finger), {button, impact, Keyed({{0.12f, 0}, {0.45f, 1}, {0.88f, 1}, {1, 0}})});
    TweenUniformScale(AddFigure(finger, sprites::StrikeMarker(), {}, 130, palette::danger),
                      {0.0f, 1, Keyed({{0.16f, 0}, {0.3f, 1}, {release, 1}, {release + 0.04f, 0}})});
    AddHand(finger, {});
    PopUpAt(AddFigure(field, icons::Blast(), impact + Vec2{0, 12}, 160), release);
}

void DrawTimeBonus(Node& field) {
    constexpr Vec2 bottle{-78, -8};
    constexpr float hit = 0.3f;
    AddFigure(field, icons::Bottle(), bottle, 132);
    PopUpAt(AddFigure(field, icons::Blast(), bottle, 124), hit);

    AddFigure(field, icons::Clock(), {70, -32}, 116);
    Label& bonus = AddText(field, "Bonus", Centered({140, 90}, {70, 58}), texts::timer::secondAdded,
                           lettering::title.Sized(70).In(palette::gainText));
    // The label rests at its normal size and swells only after the hit, from 0.3 to 0.36, then
    // eases back by 0.6.
    TweenUniformScale(bonus.GetNode(), {1.0f, 1.35f, Keyed({{hit, 0}, {hit + 0.06f, 1}, {hit + 0.3f, 0}})});
}
