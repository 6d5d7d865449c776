#pragma once

#include "modes/round/round_widget.h"
#include "modes/round/ui_ammo_counter.h"
#include "modes/tank/hud/tank_ui_bullet.h"
#include "modes/tank/match/tank_parts.h"

/// The tank's shells: the magazine's counter and popup, which count every shell the tank holds, and one shell icon
/// that is fired away with each shot and comes back as the cannon reloads. The icon keeps no time of its own: each
/// frame it is posed from how much of the reload is left, so it stands still with the cannon.
class TankUIAmmo final : public RoundWidget<TankUIAmmo, UIAmmoCounter>, public Tulvarin::TankMode::ITankShellDisplay {
public:
    static constexpr float shortestReload = 0.1f;  // seconds
    static constexpr float longestShot = 0.2f;     // seconds
    static constexpr float shotShare = 0.2f;       // of the reload, at most `longestShot`

    using RoundWidget::Instance;  // the interface's `Instance` holds the same widget

    std::vector<Handle<TankUIBullet>> bullets;  // the first is the one fired; the others are only set with it

    void Show(bool on) override { RoundWidget::Show(on); }
    void Initialize(int magazineNumber) override;
    void ShellFired(int remaining, float reloadTime) override;
    /// Leaves the icon to a reload that is being shown.
    void SetMagazineNumber(int magazineNumber) override;
    void AddMagazineFromScore(int addNum, int magazineNumber) override;
    /// As a reward, but the popup does not fly: the counter takes the shells at once.
    void AddMagazineFromRevive(int addNum, int magazineNumber) override;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    int CountShown() const override { return currentMagazineNumber; }

private:
    void FollowReload(float reloadRemaining, int shells);

    bool shellReloading = false;    // a shot's reload is being shown
    bool shellLoading = false;      // and the icon has begun to slide in
    float shellReloadDuration = 0;  // seconds
    float shellShotDuration = 0;    // seconds
};
