/*
 * Builds three small animated scenes out of images, icons and tweens. Each Draw function lays the
 * pitch first, places the players on it, and then hands the moving parts to tweens that run by
 * themselves, so nothing here is updated later. Moments are given as shares of one common loop
 * through Keyed, which is what keeps a ball, a hand and a star in step. Positions count from the
 * picture's middle, with y growing towards the goal.
 */
#include "content/football/screen/football_briefing_pictures.h"

#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/ui_tweens.h"

namespace {

// Shared by the keyed tweens: a moment of 0.8 is 2.08 s into the loop in whichever of them it
// appears.
constexpr float loopSeconds = 2.6f;
constexpr Color grass = Rgb(0x3f9e45);
constexpr Color darkGrass = Rgb(0x378f3d);
constexpr Color chalk = Rgb(0xffffff, 0.85f);
constexpr Color iran = Rgb(0xffffff);
constexpr Color opponent = Rgb(0xef4444);
// The picture is 216 high, so its top is at 108 and this point lies 22 below it, within the goal
// that AddPitch hangs there.
constexpr Vec2 goalMouth{0, 86};

/// Plays over and over through keys of (share of the loop, progress).
TweenTiming Keyed(std::initializer_list<Vec2> keys) {
    // Progress runs between a tween's two end values, and may pass 1 to overshoot. Keys must come
    // in order of time.
    TweenTiming timing = motion::Loop(loopSeconds);
    timing.curve = Curve::EaseInOut(keys);
    return timing;
}

/// Pops up at that share of the loop, stays for a moment and is gone.
void PopUpAt(Node& node, float moment) {
    // Swells to 1.15 and settles at full size. With a moment of 0.8 the peak comes at 0.85 of the
    // loop, or 2.21 s.
    const TweenTiming timing = Keyed({{moment, 0}, {moment + 0.05f, 1.15f}, {moment + 0.2f, 1}, {moment + 0.28f, 0}});
    TweenUniformScale(node, {0.0f, 1, timing});
}

Node& AddFigure(Node& parent, const Sprite& sprite, Vec2 position, float size, Color color = {}) {
    return AddIcon(parent, "Figure", Centered(Vec2{size}, position), sprite, color).GetNode();
}

void AddLine(Node& field, const Placement& placement) {
    AddImage(field, "Line", placement, {}, chalk);
}

/// Striped grass over the whole picture, the attacked goal at its top with the edge of its box.
void AddPitch(Node& field) {
    AddImage(field, "Grass", Stretched(), sprites::Rounded(), grass);
    for (const float x : {-85.0f, 85.0f}) {
        // Anchored to both ends of the height and 12 shorter, so 6 units of plain grass stay free
        // above and below. The dark bands cover 42.5 to 127.5 on either side of the middle.
        AddImage(field, "Stripe", {{0.5f, 0}, {0.5f, 1}, anchors::center, {x, 0}, {85, -12}}, {}, darkGrass);
    }
    // The box's corners meet by these numbers: this line reaches 115 to each side, as do the outer
    // edges of the two 4 wide lines centred at 113, which end at its lower edge or just above it.
    AddLine(field, At(anchors::top, {0, -58}, {230, 4}));
    AddLine(field, At(anchors::top, {-113, -32}, {4, 52}));
    AddLine(field, At(anchors::top, {113, -32}, {4, 52}));
    Node& goal = AddElement(field, "Goal", At(anchors::top, {0, -20}, {120, 34}));
    AddImage(goal, "Net", Stretched(4, 0, 4, 4), {}, Rgb(0xffffff, 0.3f));
    AddImage(goal, "Crossbar", TopBand(0, 6), {}, iran);
    // Moved in by 3, half the post's width, so that it stands inside the goal's rectangle.
    AddImage(goal, "Left Post", {{0, 0}, {0, 1}, anchors::center, {3, 0}, {6, 0}}, {}, iran);
    AddImage(goal, "Right Post", {{1, 0}, {1, 1}, anchors::center, {-3, 0}, {6, 0}}, {}, iran);
}

/// A footballer seen from above: a disc of the team's colour in a dark rim.
Node& AddPlayer(Node& field, Vec2 position, Color shirt) {
    Node& player = AddFigure(field, sprites::Circle(), position, 38, palette::ink);
    // Inset by 5 on each side, which leaves a shirt 28 wide in a disc of 38. As a child it follows
    // whatever moves the player.
    AddIcon(player, "Shirt", Stretched(5), sprites::Circle(), shirt);
    return player;
}

/// The ball moves by two nodes, one across and one along the pitch, so that each follows a curve of its own.
Node& AddMovingBall(Node& field, Vec2 start) {
    // A position tween writes both coordinates, so two of them on one node would overwrite each
    // other. The outer node therefore holds y and the inner one x, and the inner one is returned.
    Node& along = AddElement(field, "Along", Centered({}, {0, start.y}));
    Node& across = AddElement(along, "Across", Centered({}, {start.x, 0}));
    AddFigure(across, icons::ModeFootball(), {}, 30);
    return across;
}

void MoveAcross(Node& across, float from, float to, std::initializer_list<Vec2> keys) {
    TweenAnchoredPosition(RectOf(across), {Vec2{from, 0}, Vec2{to, 0}, Keyed(keys)});
}

void MoveAlong(Node& across, float from, float to, std::initializer_list<Vec2> keys) {
    // Needs the node that AddMovingBall returned: its parent is the one that carries y.
    TweenAnchoredPosition(RectOf(*across.Parent()), {Vec2{0, from}, Vec2{0, to}, Keyed(keys)});
}

}  // namespace

void DrawFootballAiming(Node& field) {
    AddPitch(field);
    AddPlayer(field, {-96, 10}, opponent);
    AddPlayer(field, {0, 50}, opponent);

    // An empty pivot: turning it swings the aim line, the player and the ball together about one
    // point.
    Node& kicker = AddElement(field, "Kicker", Centered({}, {0, -70}));
    AddImage(kicker, "Aim Line", At(anchors::center, {0, 14}, {14, 100}, {0.5f, 0}), sprites::BriefingAimLine());
    AddPlayer(kicker, {0, -14}, iran);
    AddFigure(kicker, icons::ModeFootball(), {0, 8}, 26);
    Node& phone = AddFigure(field, icons::PhoneTurn(), {120, -56}, 84);

    // Ends at the progress it began with, so the loop restarts without a jump. Kicker and phone
    // share it and turn as one.
    const TweenTiming swing = Keyed({{0.15f, 0}, {0.5f, 1}, {0.65f, 1}, {1, 0}});
    TweenLocalEuler(kicker, {Vec3{0, 0, 30}, Vec3{0, 0, -30}, swing});
    TweenLocalEuler(phone, {Vec3{0, 0, 22}, Vec3{0, 0, -22}, swing});
}

void DrawFootballKick(Node& field) {
    // Finger and ball both hang on this moment, 1.17 s into the loop: the hand stops sliding and
    // the ball starts.
    constexpr float release = 0.45f;
    AddPitch(field);
    AddPlayer(field, {-30, 40}, opponent);
    AddPlayer(field, {0, -78}, iran);

    // A press, a slide to the right, and the release sends the ball round the defender.
    Node& ring = AddFigure(field, sprites::Ring(), {96, -40}, 64, palette::gold);
    // The ring shrinks from 0.42 to 0.48, centred on the release.
    const TweenTiming press = Keyed({{0.05f, 0}, {0.12f, 1}, {release - 0.03f, 1}, {release + 0.03f, 0}});
    TweenUniformScale(ring, {0.0f, 1, press});
    Node& hand =
        AddIcon(field, "Hand", At(anchors::center, {70, -40}, {84, 84}, {0.42f, 0.92f}), icons::Hand()).GetNode();
    TweenAnchoredPosition(RectOf(hand), {Vec2{70, -40}, Vec2{124, -40}, Keyed({{0.15f, 0}, {release, 1}, {1, 1}})});
    AddFigure(field, icons::ArrowRight(), {136, -4}, 34);

    Node& ball = AddMovingBall(field, {0, -56});
    // Climbs from -56 to 82 and waits there until the loop ends. The arrival at 0.8 must match the
    // sideways curve and the star below.
    MoveAlong(ball, -56, goalMouth.y - 4, {{release, 0}, {0.8f, 1}, {1, 1}});
    // The bend: out to 63 at 0.6 of the loop, then back to 10.5 by 0.8, passing to the right of
    // the defender at -30.
    TweenAnchoredPosition(RectOf(ball),
                          {Vec2{0, 0}, Vec2{70, 0}, Keyed({{release, 0}, {0.6f, 0.9f}, {0.8f, 0.15f}, {1, 0.15f}})});
    PopUpAt(AddFigure(field, icons::Star(), goalMouth + Vec2{0, -24}, 54), 0.8f);
}

void DrawFootballPassing(Node& field) {
    constexpr Vec2 passer{-110, -70};
    constexpr Vec2 receiver{70, -10};
    AddPitch(field);
    AddPlayer(field, passer, iran);
    AddPlayer(field, receiver, iran);
    AddPlayer(field, {-20, -40}, opponent);
    Node& keeper = AddPlayer(field, {0, 66}, opponent);
    // Not timed by Keyed, so the keeper's pace does not depend on loopSeconds.
    TweenAnchoredPosition(RectOf(keeper), {Vec2{-26, 66}, Vec2{26, 66}, motion::Breathe(0.7f)});

    Node& ball = AddMovingBall(field, passer + Vec2{12, 14});
    MoveAcross(ball, passer.x + 12, receiver.x + 44, {{0.1f, 0}, {0.4f, 0.55f}, {0.55f, 0.55f}, {0.8f, 1}, {1, 1}});
    MoveAlong(ball, passer.y + 14, goalMouth.y - 4, {{0.1f, 0}, {0.4f, 0.38f}, {0.55f, 0.38f}, {0.8f, 1}, {1, 1}});
    PopUpAt(AddFigure(field, icons::Star(), goalMouth + Vec2{40, -24}, 54), 0.8f);
}
