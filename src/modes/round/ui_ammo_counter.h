#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "modes/round/side_layout.h"

/// What the magazine widgets of every mode share: a block on the side away from the thumb that shoots, the counter
/// of ammunition, and the popup for ammunition won, which drops into the counter. What the counter counts is each
/// widget's own.
class UIAmmoCounter : public Component, public ISided {
public:
    Handle<UIRect> pivotT;  // the whole block
    SideLayout pivotLayout;
    bool mirrorSceneLayout = false;  // in place of `pivotLayout`: the block was built where it stands on the left

    // The lists of the magazine's column, which must agree: one slot more than there are cartridges, and a spring
    // height for each slot.
    std::vector<Handle<UIRect>> bulletHolders;  // top first
    Handle<UIRect> springT;
    std::vector<float> springScaleY;  // its height when the lowest cartridge is in each slot

    Handle<CanvasGroup> magNumberCG;
    Handle<UIRect> magNumberT;
    Handle<Label> magNumber;

    // The popup, and the counter's pulse when it takes what was won.
    Handle<CanvasGroup> addMagFromScoreCG;
    Handle<UIRect> addMagFromScoreT;
    Handle<Label> addMagFromScoreText;
    TweenSettings<float> addMagFromScoreAlphaTS;
    TweenSettings<Vec2> addMagFromScoreMoveTS;
    TweenSettings<Color> addMagFromScoreColorTS;
    TweenSettings<Vec3> addMagFromScoreScaleTS{.to = Vec3{1}};
    const BoolSO* isVibrate = nullptr;
    SoundSetting addMagFromScoreSound;
    HapticPattern addMagFromScoreVibratePattern;
    SoundSetting addMagFromScoreEndSound;
    HapticPattern addMagFromScoreEndVibratePattern;

    void SetLeftHand(bool isLeft) override;

protected:
    static constexpr float counterFadeOut = 0.1f;  // seconds
    static constexpr float counterFadeIn = 0.5f;   // seconds

    /// Captures the block's place when it mirrors it.
    void OnWake() override;
    /// Hides the counter and the popup.
    void OnFirstFrame() override;

    /// What the counter shows of `currentMagazineNumber`.
    virtual int CountShown() const = 0;
    /// Logs an error when the lists disagree with `bullets` cartridges, and carries on.
    void CheckLists(std::size_t bullets) const;
    /// `prefix` and the count shown.
    std::string CountText(std::string_view prefix) const;
    void FadeCounter(float alpha, float duration);
    /// Shows `addNum` on the popup and fades the counter in. The popup flies only when `fly`; the counter takes the
    /// count when it lands, or else at once.
    void AnnounceWon(int addNum, bool fly);
    /// The counter takes the count, marked with a small "x" as won, and pulses.
    void TakeWonMagazines();

    // Reloads and popups overlap, so each writes the counter from this when it ends, never from what it began with.
    int currentMagazineNumber = 0;
    Tween counterFade;

private:
    Vec2 layoutAnchorMin;
    Vec2 layoutAnchorMax;
    Vec2 layoutPosition;
};
