/*
 * Shows the score and the multiplier ring and animates their changes. A score change runs a
 * counting tween, while a multiplier change runs a routine that sets the ring's segments in order
 * and writes the number last. Both compare the new value with the stored last one to choose
 * colours, sounds and rotation, so that comparison has to come before the stored value is
 * replaced.
 */
#include "modes/round/ui_score.h"

#include "engine/ui/ui_tweens.h"

namespace {

constexpr float countDuration = 1;        // seconds
constexpr float waitForRingEmpty = 0.1f;  // seconds a segment
constexpr Color copiedBadgeText = Rgb(0xf6b70e);

}  // namespace

void UIScoreBadge::SetScore(int score, bool animation) {
    if (animation && score != lastScore) Pulse(*scoreTextT, *scoreText, lastScore < score);
    changeScoreTween.Stop();

    // The target is stored at once, not when the count ends. If 200 is still being counted toward
    // and 300 arrives, the new count starts from 200, whatever number is on screen. As a double,
    // `from` also keeps the difference of two far-apart scores from overflowing an int.
    const double from = std::exchange(lastScore, score);
    if (!animation) {
        scoreText->text = std::to_string(score);
        return;
    }
    changeScoreTween = TweenProgress(*this, {.duration = countDuration}, [this, from, score](float progress) {
        scoreText->text = std::to_string(std::llround(from + (score - from) * progress));
    });
}

void UIScoreBadge::SetMultiplier(int circleX, int ring, bool animation) {
    if (!onlyLatestUpdate) {
        StartRoutine(UpdateBadge(circleX, ring, animation));
        return;
    }
    latestRing.Stop();
    latestRing = StartRoutine(UpdateBadge(circleX, ring, animation));
}

void UIScoreBadge::ShowLatestMultiplier(int multiplier, int ring) {
    latestRing.Stop();
    latestRing = StartRoutine(UpdateBadge(multiplier, ring, true));
}

void UIScoreBadge::SetLeftHand(bool isLeft) {
    ringOffLayout.Apply(*ringOff, isLeft);
    circleXTLayout.Apply(*circleXT, isLeft);
    circleXTextTLayout.Apply(*circleXTextT, isLeft);
    scoreBGTLayout.Apply(*scoreBGT, isLeft);
}

void UIScoreBadge::CopyMultiplierBadge(Label& destination, float height) const {
    Node& label = destination.GetNode();
    Node& copy = label.Parent()->Instantiate("Score Multiplier Ring", buildRingOff);
    RectOf(copy).SetAnchor(destination.GetRect().AnchorMin());
    RectOf(copy).SetAnchoredPosition(destination.GetRect().AnchoredPosition());
    // A frame 200 high that is asked to be 50 high is scaled to 0.25.
    copy.SetLocalScale(height / ringOff->Size().y);
    // Taking the label's own place among the siblings puts the copy before it, so the label is
    // drawn on top.
    copy.SetSiblingIndex(label.SiblingIndex());

    for (const Handle<UIScoreRingOn>& segment : copy.FindAllInChildren<UIScoreRingOn>()) segment->SetOn(false, false);
    for (const Handle<Graphic>& graphic : copy.FindAllInChildren<Graphic>()) graphic->blocksTouches = false;
    destination.style.weight = circleXText->style.weight;
    destination.color = copiedBadgeText;
}

Routine UIScoreBadge::UpdateBadge(int circleX, int ring, bool animation) {
    const bool levelChanged = circleX != lastCircleX;
    // The ring steps only when the level changes or the ring empties. Going from 2 to 3 segments
    // at the same level sets all of them in one pass, while going from 3 to 0 pauses 0.1 seconds
    // after each segment.
    const bool stepping = animation && (levelChanged || ring < lastRing);
    if (stepping && levelChanged) {
        AnnounceLevel(circleX > lastCircleX);
    } else if (stepping) {
        PlayIfSet(resetRingSound);
    }

    for (int i = 0; i < std::ssize(ringOns); ++i) {
        ringOns[i]->SetOn(i < ring, animation);
        if (stepping) co_await Seconds(waitForRingEmpty);
    }
    // These are written only after the last pause, so an update that is stopped midway leaves the
    // old values, and the next one still sees a change of level.
    circleXText->text = std::to_string(circleX) + "X";
    lastCircleX = circleX;
    lastRing = ring;
}

void UIScoreBadge::AnnounceLevel(bool rising) {
    Pulse(*circleXTextT, *circleXText, rising);
    PlayIfSet(rising ? nextXRingSound : resetRingSound);
    TweenLocalEuler(ringOff->GetNode(), rising ? circleXLevelUpRotationTS : circleXLevelDownRotationTS);
}

void UIScoreBadge::Pulse(const UIRect& rect, Label& label, bool rising) const {
    TweenScale(rect.GetNode(), scaleChangeTextTS);
    TweenColor(label, rising ? colorUpTextTS : colorDownTextTS);
}

void UIScoreBadge::PlayIfSet(std::optional<SoundSetting>& sound) const {
    if (sound) sound->Play(*this);
}
