#pragma once

#include "engine/ui/label.h"
#include "foundation/audio/sound_setting.h"
#include "modes/round/round_widget.h"
#include "modes/round/side_layout.h"
#include "modes/round/ui_score_ring_on.h"

/// The running score, and the multiplier inside a ring with a segment for each hit toward the next one. Each mode's
/// score widget is this badge under a name of its own.
class UIScoreBadge : public Component, public ISided {
public:
    Handle<UIRect> ringOff;  // the badge's frame, which holds the segments
    Template buildRingOff;   // what built it, for `CopyMultiplierBadge`
    std::vector<Handle<UIScoreRingOn>> ringOns;
    Handle<UIRect> circleXT;
    Handle<UIRect> circleXTextT;
    Handle<Label> circleXText;
    Handle<UIRect> scoreTextT;
    Handle<Label> scoreText;
    Handle<UIRect> scoreBGT;
    TweenSettings<Vec3> scaleChangeTextTS{.to = Vec3{1}};
    TweenSettings<Color> colorUpTextTS;
    TweenSettings<Color> colorDownTextTS;
    TweenSettings<Vec3> circleXLevelUpRotationTS;  // Euler angles
    TweenSettings<Vec3> circleXLevelDownRotationTS;
    std::optional<SoundSetting> resetRingSound;
    std::optional<SoundSetting> nextXRingSound;
    SideLayout ringOffLayout;
    SideLayout circleXTLayout;
    SideLayout circleXTextTLayout;
    SideLayout scoreBGTLayout = SideLayout::Mirrored({240, 80});
    /// Each update of the badge ends the one before, so that it only ever steps toward the latest state. Off, a
    /// stepping update goes on beside a newer one.
    bool onlyLatestUpdate = false;

    void SetScore(int score, bool animation);
    /// Earlier updates that are still stepping through the ring go on, unless `onlyLatestUpdate`.
    void SetMultiplier(int circleX, int ring, bool animation);
    /// An animated update that ends the one it started last.
    void ShowLatestMultiplier(int multiplier, int ring);
    void SetLeftHand(bool isLeft) override;
    /// Puts a still, empty badge of that height behind a label, and styles the label to match.
    void CopyMultiplierBadge(Label& destination, float height) const;

protected:
    void OnFirstFrame() override { SetMultiplier(1, 0, false); }

private:
    Routine UpdateBadge(int circleX, int ring, bool animation);
    void AnnounceLevel(bool rising);
    void Pulse(const UIRect& rect, Label& label, bool rising) const;
    void PlayIfSet(std::optional<SoundSetting>& sound) const;

    // What the widget shows now.
    int lastCircleX = 0;
    int lastRing = 0;
    int lastScore = 0;
    Tween changeScoreTween;
    RoutineHandle latestRing;
};

/// The score of the fortress and of the modes that share its widgets.
class UIScore final : public RoundWidget<UIScore, UIScoreBadge> {};
