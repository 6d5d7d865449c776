/*
 * Builds the badge of score and multiplier and fills the fields of a UIScoreBadge. AddScoreWidget
 * makes its own canvas and UIScore, then passes both to FurnishScoreWidget, which also serves a
 * badge made elsewhere. Furnishing creates plate, shadow, ring and texts first, then the layouts
 * for both sides, then picks a side and sets the reaction tweens.
 */
#include "content/screens/score_widget.h"

#include "content/sounds/sounds.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"

namespace {

constexpr Vec2 ringSize{216, 216};
constexpr Vec2 ringPosition{132, 132};
constexpr Vec2 plateSize{270, 96};
// The ring spans 24 to 240 across and the plate 177 to 447, so 63 units of the plate lie under the
// ring.
constexpr Vec2 platePosition{312, 78};
constexpr float plateMargin = 46;  // at both ends, since either may be the one under the ring

void AddSegment(Node& ring, int index, int count) {
    Node& place = AddImage(ring, "Segment", Stretched(), sprites::RingSegment(count), Rgb(0x39437f)).GetNode();
    // Index 3 of 10 is turned by -108 degrees, and index 3 of 5 by -216. The light is a child and
    // inherits the turn.
    place.SetLocalRotation(Euler(0, 0, -360.0f * static_cast<float>(index) / static_cast<float>(count)));

    Image& light = AddImage(place, "Light", Stretched(), sprites::RingSegment(count), palette::gold);
    auto& segment = light.GetNode().Add<UIScoreRingOn>();
    segment.t = light.GetRect();
    segment.ringOnScaleUp = {.from = 1.45f, .to = 1, .timing{0.25f, Ease::OutBack}};
    // Shrinking to 0 uncovers the dark segment beneath, which stays in place as the unlit state.
    segment.ringOnScaleDown = {.to = 0, .timing{0.16f, Ease::InQuad}};
}

void BuildRing(Node& ring, int segments) {
    AddRect(ring, Centered(ringSize));
    ring.Add<Image>().sprite = sprites::RingFrame();
    for (int i = 0; i < segments; ++i) AddSegment(ring, i, segments);
}

void SetReactions(UIScoreBadge& score) {
    score.scaleChangeTextTS = {Vec3{1}, Vec3{1.3f}, motion::Blip(0.12f)};
    score.colorUpTextTS = {palette::gold, palette::text, {0.9f, Ease::InQuad}};
    score.colorDownTextTS = {palette::danger, palette::text, {1.1f, Ease::InQuad}};
    // A full turn ends where it began, so the ring rests upright again; on the way down it starts
    // 40 degrees off and swings back to 0.
    score.circleXLevelUpRotationTS = {Vec3{}, Vec3{0, 0, -360}, {1, Ease::OutCubic}};
    score.circleXLevelDownRotationTS = {Vec3{0, 0, 40}, Vec3{}, {0.9f, Ease::OutElastic}};
    score.nextXRingSound = sounds::RingNext();
    score.resetRingSound = sounds::RingReset();
}

}  // namespace

UIScore& AddScoreWidget(Node& scene, int ringSegments) {
    Canvas& canvas = AddCanvas(scene, "Score", depths::hud);
    auto& score = canvas.GetNode().Add<UIScore>();
    score.canvas = canvas;
    FurnishScoreWidget(canvas, score, ringSegments);
    return score;
}

void FurnishScoreWidget(Canvas& canvas, UIScoreBadge& score, int ringSegments) {
    if (ringSegments != 10 && ringSegments != 5) throw FatalError("A score ring has 10 or 5 segments");
    Node& root = canvas.GetNode();

    Node& plate = AddWell(root, "Score Plate", Centered(plateSize));
    score.scoreBGT = RectOf(plate);
    score.scoreText =
        AddText(plate, "Points", Stretched(plateMargin, 0, plateMargin, 0), "0", lettering::number.Sized(62));
    score.scoreTextT = score.scoreText->GetRect();

    score.circleXT = AddImage(root, "Ring Shadow", Centered(ringSize), sprites::Circle(), palette::shadow).GetRect();
    // The count is captured by value, because the badge keeps this builder after the function
    // returns.
    score.buildRingOff = [ringSegments](Node& ring) { BuildRing(ring, ringSegments); };
    score.ringOff = RectOf(root.Instantiate("Ring", score.buildRingOff));
    score.ringOns = score.ringOff->GetNode().FindAllInChildren<UIScoreRingOn>();
    score.circleXText = AddText(root, "Multiplier", Centered({112, 90}), "", lettering::title.Sized(66));
    score.circleXTextT = score.circleXText->GetRect();

    // Ring and number share one position and stay concentric; the shadow lies 9 units lower.
    score.ringOffLayout = score.circleXTextTLayout = SideLayout::Mirrored(ringPosition);
    score.circleXTLayout = SideLayout::Mirrored(ringPosition - Vec2{0, 9});
    score.scoreBGTLayout = SideLayout::Mirrored(platePosition);
    score.SetLeftHand(true);
    SetReactions(score);
}
