/*
 * Shows the shell count and poses one icon through shot and reload. ShellFired starts the shot and
 * marks a reload as being shown; from then on OnLateFrame reads the cannon's own timer and
 * FollowReload places the icon, until the timer reaches zero. Meanwhile SetMagazineNumber changes
 * only the counter, so the two never fight over the icon.
 */
#include "modes/tank/hud/tank_ui_ammo.h"

#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"

using Tulvarin::TankMode::ITankShellDisplay;
using Tulvarin::TankMode::TankGameplayManager;

void TankUIAmmo::Initialize(int magazineNumber) {
    shellReloading = shellLoading = false;
    currentMagazineNumber = magazineNumber;
    for (const Handle<TankUIBullet>& bullet : bullets) {
        magazineNumber > 0 ? bullet->ShowReady() : bullet->HideBullet();
    }
    SetMagazineNumber(magazineNumber);
}

void TankUIAmmo::ShellFired(int remaining, float reloadTime) {
    currentMagazineNumber = remaining;
    shellReloading = true;
    shellLoading = false;
    shellReloadDuration = std::max(shortestReload, reloadTime);
    // A reload of 0.5 s gives a shot of 0.1 s; one of 2 s would give 0.4 and is held to 0.2. The
    // shot is always shorter than the reload, which keeps the divisor in FollowReload above zero.
    shellShotDuration = std::min(longestShot, shotShare * shellReloadDuration);
    if (!bullets.empty()) bullets.front()->Shoot(shellShotDuration);
    SetMagazineNumber(remaining);
}

void TankUIAmmo::SetMagazineNumber(int magazineNumber) {
    currentMagazineNumber = std::max(0, magazineNumber);
    const bool any = currentMagazineNumber > 0;
    magNumberCG->GetNode().SetActive(any);
    if (!shellReloading && !bullets.empty()) any ? bullets.front()->ShowReady() : bullets.front()->HideBullet();
    // A fade still running could overwrite the alpha set below.
    counterFade.Stop();
    magNumber->text = any ? CountText("X") : "";
    magNumberCG->alpha = any ? 1 : 0;
}

void TankUIAmmo::AddMagazineFromScore(int addNum, int magazineNumber) {
    SetMagazineNumber(magazineNumber);
    AnnounceWon(addNum, /*fly=*/true);
}

void TankUIAmmo::AddMagazineFromRevive(int addNum, int magazineNumber) {
    SetMagazineNumber(magazineNumber);
    AnnounceWon(addNum, /*fly=*/false);
}

void TankUIAmmo::OnWake() {
    RoundWidget::OnWake();
    ITankShellDisplay::Instance = this;
}

void TankUIAmmo::OnFirstFrame() {
    CheckLists(bullets.size());
    RoundWidget::OnFirstFrame();
}

void TankUIAmmo::OnLateFrame() {
    if (!shellReloading || bullets.empty()) return;
    const Handle<TankGameplayManager> manager = TankGameplayManager::Instance;
    if (!manager || !manager->weapons) return;
    FollowReload(manager->weapons->ReloadRemaining(), manager->weapons->Shells());
}

void TankUIAmmo::OnDisable() {
    RoundWidget::OnDisable();
    // Cleared only if it still points here, so a widget that has since taken the place keeps it.
    if (ITankShellDisplay::Instance.Get() == this) ITankShellDisplay::Instance = nullptr;
}

void TankUIAmmo::FollowReload(float reloadRemaining, int shells) {
    const float elapsed = shellReloadDuration - reloadRemaining;
    if (elapsed < shellShotDuration) return;  // the shot still plays
    TankUIBullet& shell = *bullets.front();
    // The count is read anew each frame, so shells won during an empty reload bring the icon in
    // partway through it.
    if (shells >= 1) {
        // Once per reload: BeginReload records the ready pose and would put the icon back off the
        // screen.
        if (!std::exchange(shellLoading, true)) shell.BeginReload();
        // For a reload of 1 s with 0.5 s left, the shot took 0.2 s, so progress is 0.3 / 0.8 =
        // 0.375.
        shell.SetReloadProgress((elapsed - shellShotDuration) / (shellReloadDuration - shellShotDuration));
    } else {
        shell.HideBullet();
    }
    // Cleared after the icon is posed, so the last frame still gets full progress.
    if (reloadRemaining <= 0) shellReloading = false;
}
