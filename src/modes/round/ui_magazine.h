#pragma once

#include "modes/round/round_widget.h"
#include "modes/round/ui_ammo_counter.h"
#include "modes/round/ui_bullet.h"

/// Draws the hero's magazine, a column of cartridges over a spring, and counts the spare ones. The mode keeps the
/// ammunition, and tells the widget of each change. A `magazineNumber` counts the loaded magazine too.
class UIMagazine final : public RoundWidget<UIMagazine, UIAmmoCounter> {
public:
    Handle<UIRect> magT;  // the body, which slides out and in for a reload
    Handle<CanvasGroup> magCG;
    TweenSettings<Vec2> magOutPos;
    TweenSettings<float> magOutAlpha;
    TweenSettings<Vec2> magInPos;
    std::vector<Handle<UIBullet>> bullets;  // those that are left are the last of the list
    float bulletMoveTime = 0.2f;            // seconds

    int Capacity() const { return static_cast<int>(bullets.size()); }

    void Initialize(int magazineNumber) { Reload(0, magazineNumber); }
    /// `bulletNumber` is the count before the shot. The rest move up after `shootTime` seconds.
    void Shoot(int bulletNumber, float shootTime);
    /// Fits the whole animation into `time` seconds.
    void Reload(float time, int magazineNumber, bool keepCounterVisible = false);
    void SetMagazineNumber(int magazineNumber, bool showZero);
    /// Announces `addNum` won magazines, which make `spareNumber` besides the loaded one.
    void AddMagazineFromScore(int addNum, int spareNumber);
    /// Moves the last `bulletNumber` cartridges into the top slots, and sets the spring.
    void SetMagSize(int bulletNumber, float animationTime);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    /// The spare magazines, never the loaded one.
    int CountShown() const override { return std::max(currentMagazineNumber, 1) - 1; }

private:
    Routine PlayShot(int bulletNumber, float shootTime);
    Routine PlayReload(bool keepCounterVisible);
    void SetSpring(float height) const;

    int currentBulletNumber = 0;
};
