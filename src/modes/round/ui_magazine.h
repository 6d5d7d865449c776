#pragma once

#include "engine/ui/label.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "modes/round/round_widget.h"
#include "modes/round/side_layout.h"
#include "modes/round/ui_bullet.h"

/// Draws the hero's magazine, a column of cartridges over a spring, and counts the spare ones. The mode keeps the
/// ammunition, and tells the widget of each change. A `magazineNumber` counts the loaded magazine too.
class UIMagazine final : public RoundWidget<UIMagazine>, public ISided {
public:
    Handle<UIRect> pivotT;  // the whole block
    SideLayout pivotLayout;
    bool mirrorSceneLayout = false;  // in place of `pivotLayout`: the block was built where it stands on the left

    Handle<UIRect> magT;  // the body, which slides out and in for a reload
    Handle<CanvasGroup> magCG;
    TweenSettings<Vec2> magOutPos;
    TweenSettings<float> magOutAlpha;
    TweenSettings<Vec2> magInPos;
    std::vector<Handle<UIRect>> bulletHolders;  // top first; one more than there are cartridges
    std::vector<Handle<UIBullet>> bullets;      // those that are left are the last of the list
    float bulletMoveTime = 0.2f;                // seconds
    Handle<UIRect> springT;
    std::vector<float> springScaleY;  // its height when the lowest cartridge is in each slot

    // The counter of spare magazines.
    Handle<CanvasGroup> magNumberCG;
    Handle<UIRect> magNumberT;
    Handle<Label> magNumber;

    // The popup for magazines that were won, and the counter's pulse when it takes them.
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

    int Capacity() const { return static_cast<int>(bullets.size()); }

    void Initialize(int magazineNumber) { Reload(0, magazineNumber); }
    /// `bulletNumber` is the count before the shot. The rest move up after `shootTime` seconds.
    void Shoot(int bulletNumber, float shootTime);
    /// Fits the whole animation into `time` seconds.
    void Reload(float time, int magazineNumber, bool keepCounterVisible = false);
    void SetMagazineNumber(int magazineNumber, bool showZero);
    /// Announces `addNum` won magazines, which make `spareNumber` besides the loaded one.
    void AddMagazineFromScore(int addNum, int spareNumber);
    void SetLeftHand(bool isLeft) override;
    /// Moves the last `bulletNumber` cartridges into the top slots, and sets the spring.
    void SetMagSize(int bulletNumber, float animationTime);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    Routine PlayShot(int bulletNumber, float shootTime);
    Routine PlayReload(bool keepCounterVisible);
    void TakeWonMagazines();
    void CaptureSceneLayout();
    void SetSpring(float height) const;
    void FadeCounter(float alpha, float duration);
    std::string SpareText(std::string_view prefix) const;

    // Reloads and popups overlap, so each writes the counter from this when it ends, never from what it began with.
    int currentMagazineNumber = 0;
    int currentBulletNumber = 0;
    Tween counterFade;
    Vec2 layoutAnchorMin;
    Vec2 layoutAnchorMax;
    Vec2 layoutPosition;
};
