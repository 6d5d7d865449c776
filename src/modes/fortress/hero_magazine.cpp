/*
 * Keeps count of bullets and magazines and runs shots and reloads as timed routines. isShooting
 * and isReloading stay raised for the length of those routines, and CanShoot refuses while either
 * is up. magazineNumber includes the magazine in the gun, so 1 means there is no spare.
 */
#include "modes/fortress/hero_magazine.h"

#include "foundation/audio/vibration.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/round/ui_magazine.h"

void HeroMagazine::Initialize(int magSize, float newReloadTime, float newShootTime) {
    magazineNumber = maxMagazineNumber = magSize;
    bulletNumber = bulletPerMag;
    reloadTime = newReloadTime;
    shootTime = newShootTime;
    if (UIMagazine::Instance) UIMagazine::Instance->Initialize(magazineNumber);
    AmmunitionChanged.Raise();
}

ShootResponsesType HeroMagazine::CanShoot() {
    if (IsDead()) return ShootResponsesType::Dead;
    if (isShooting) {
        Cue(isShootingSound, isShootingVibratePattern);
        return ShootResponsesType::IsShooting;
    }
    if (isReloading) {
        Cue(inReloadingSound, inReloadingVibratePattern);
        return ShootResponsesType::IsReloading;
    }
    if (bulletNumber > 0) return ShootResponsesType::Shoot;
    // The last magazine is the empty one in the gun, so a reload needs at least 2.
    if (magazineNumber > 1) {
        Reload();
        return ShootResponsesType::Reload;
    }
    Cue(shootNoBulletSound, shootNoBulletVibratePattern);
    if (shouldShowNoBulletMenu) GameplayManager::Instance->OpenNoBullet();
    return ShootResponsesType::NoBullet;
}

Routine HeroMagazine::Shooting() {
    isShooting = true;
    Cue(shootSound, shootVibratePattern);
    if (UIMagazine::Instance) UIMagazine::Instance->Shoot(bulletNumber, shootTime);
    --bulletNumber;

    co_await Seconds(shootTime);
    // Cleared before the event, because a listener may call CanShoot at once.
    isShooting = false;
    ShootingCompleted.Raise();
}

void HeroMagazine::Reload() {
    if (!IsDead()) StartRoutine(Reloading());
}

Routine HeroMagazine::Reloading() {
    isReloading = true;
    Cue(reloadSound, reloadVibratePattern);
    // The bullets are back from the start of the reload; isReloading is what holds fire until it
    // ends.
    bulletNumber = bulletPerMag;
    --magazineNumber;
    AmmunitionChanged.Raise();
    if (UIMagazine::Instance) UIMagazine::Instance->Reload(reloadTime, magazineNumber);

    constexpr float grabbed = 0.5f;
    // With a reload of 2 seconds and the attach point at 0.95, the waits are 1, 0.9 and 0.1
    // seconds. Clamping to 0.5 to 1 keeps each of them from being negative.
    const float attached = Clamp(reloadAttachNormalizedTime, grabbed, 1);
    const float duration = std::max(reloadTime, 0.0f);
    co_await Seconds(duration * grabbed);
    if (!IsDead()) Cue(reloadGrabSound, reloadGrabVibratePattern);
    co_await Seconds(duration * (attached - grabbed));
    if (!IsDead()) Cue(reloadAttachSound, reloadAttachVibratePattern);
    co_await Seconds(duration * (1 - attached));
    isReloading = false;
}

void HeroMagazine::AddMagazineFromScore(int circleX) {
    magazineNumber = Clamp(magazineNumber + circleX, 0, maxMagazineNumber);
    if (UIMagazine::Instance) UIMagazine::Instance->AddMagazineFromScore(circleX, magazineNumber - 1);
    AmmunitionChanged.Raise();
}

void HeroMagazine::AddMagazineFromRevive(int magNumber) {
    // With a maximum of 20, a revive of 3 sets 4 and the reload leaves 3; one of 30 sets 21 and
    // leaves 20.
    magazineNumber = std::min(magNumber, maxMagazineNumber) + 1;  // the reload drops the empty one
    Reload();
}

bool HeroMagazine::TrySpendMagazines(int amount) {
    // The loaded magazine cannot be spent: with 3 held, at most 2 go.
    if (amount <= 0 || amount > magazineNumber - 1) return false;
    magazineNumber -= amount;
    if (UIMagazine::Instance) UIMagazine::Instance->SetMagazineNumber(magazineNumber, false);
    AmmunitionChanged.Raise();
    return true;
}

void HeroMagazine::Cue(SoundSetting& sound, const HapticPattern& pattern) {
    sound.Play(*this);
    Vibrate(isVibrate, pattern);
}
