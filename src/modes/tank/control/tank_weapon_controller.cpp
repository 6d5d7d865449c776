/*
 * Runs the cannon and the machine guns on timers that advance only during play, so a pause freezes
 * both reload and heat. TryFireShell answers a tap at once and starts the reload, while the
 * machine guns are driven from OnFrame by the held flag. Both launch through Spawn, which rents a
 * projectile and a muzzle flash and hands the projectile its flight. Changes to the shell count
 * after Initialize are passed to the shell display, if there is one, and then raised as an event.
 * Initialize has to come before any shot, since Spawn needs the game.
 */
#include "modes/tank/control/tank_weapon_controller.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_score_system.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float shortestReload = 0.1f;       // seconds
constexpr float shortestHeat = 0.05f;        // seconds
constexpr float shortestInterval = 0.03f;    // seconds
constexpr float widestShellAngleCos = 0.1f;  // a shell never leaves more than about 84 degrees off the turret

}  // namespace

void TankWeaponController::Initialize(TankGameplayManager& manager, int shellCount, float reload, float heatDuration) {
    game = manager;
    shellsFired = smallBulletsFired = 0;
    reloadRemaining = heat = nextSmallShot = 0;
    overheated = smallGunHeld = false;
    maxShells = shells = std::max(1, shellCount);
    reloadDuration = std::max(shortestReload, reload);
    timeToOverheat = std::max(shortestHeat, heatDuration);
}

bool TankWeaponController::IsPlaying() const {
    return game && game->IsPlaying();
}

bool TankWeaponController::TryFireShell() {
    // The reload is tested before the shell count, so a tap straight after the last shell does
    // nothing; the offer waits until the reload has run out.
    if (!IsPlaying() || reloadRemaining > 0 || !bigGunMuzzle) return false;
    if (shells <= 0) {
        game->ShowNoAmmo();
        return false;
    }
    Node& muzzle = *bigGunMuzzle;
    Spawn(shellPrefab, muzzle, ShellDirection(muzzle), shellSpeed, TankProjectileKind::Shell, shellDamage);
    // Counted down before the display and the event hear of the shot, so both see what is left.
    --shells;
    shellsFired = WrappingAdd(shellsFired, 1);
    reloadRemaining = reloadDuration;
    game->scoreSystem->CannonFired();
    if (game->feedback) game->feedback->PlayCannonFire();
    if (ITankShellDisplay::Instance) ITankShellDisplay::Instance->ShellFired(shells, reloadDuration);
    PlaySound(shellSound);
    AmmunitionChanged.Raise();
    return true;
}

Vec3 TankWeaponController::ShellDirection(const Node& muzzle) const {
    const Vec3 from = muzzle.Position();
    const Vec3 aimDirection = game->aim->AimDirection();
    const Vec3 direction = Normalized(game->aim->AimPoint(from) - from);
    // An aim point very near the muzzle, or behind it, would send the shell sideways or backwards;
    // the plain aim direction is used then.
    return Dot(direction, aimDirection) < widestShellAngleCos ? aimDirection : direction;
}

void TankWeaponController::OnFrame() {
    if (!IsPlaying()) return;
    const float dt = Time().Delta();
    reloadRemaining = std::max(0.0f, reloadRemaining - dt);
    if (smallGunHeld && CanFireSmallGuns() && !overheated) {
        // With 0.5 s to overheat, a frame of 0.02 s adds 0.04, so full heat comes after about 25
        // held frames.
        heat = std::min(1.0f, heat + dt / std::max(shortestHeat, timeToOverheat));
        nextSmallShot -= dt;
        if (nextSmallShot <= 0) {
            // Set afresh, not added to, so there is at most one volley a frame and any overshoot
            // is dropped: at 0.1 s between volleys and 0.03 s frames, a volley comes every fourth
            // frame, 0.12 s apart.
            nextSmallShot = std::max(shortestInterval, smallGunInterval);
            FireSmallGuns();
        }
        // Tested after firing, so the frame that reaches full heat can still send its volley.
        if (heat >= 1) overheated = true;
    } else {
        // Also runs while the trigger is held if the guns are locked or no muzzle is active. By
        // default full heat drains in 4 s once overheated; heat just short of full drains in about
        // 0.5 s.
        heat = std::max(0.0f, heat - (overheated ? overheatedCooldownPerSecond : normalCooldownPerSecond) * dt);
        if (heat <= 0) overheated = false;
        // No wait is carried over, so the guns fire in the first frame they can again.
        nextSmallShot = 0;
    }
}

bool TankWeaponController::CanFireSmallGuns() const {
    return std::ranges::any_of(smallGunMuzzles,
                               [](const Handle<Node>& muzzle) { return muzzle && muzzle->IsActive(); });
}

void TankWeaponController::FireSmallGuns() {
    for (const Handle<Node>& muzzle : smallGunMuzzles) {
        if (!muzzle || !muzzle->IsActive()) continue;
        Spawn(smallBulletPrefab, *muzzle, muzzle->Forward(), smallBulletSpeed, TankProjectileKind::SmallBullet,
              smallBulletDamage);
        smallBulletsFired = WrappingAdd(smallBulletsFired, 1);
    }
    if (game->feedback) game->feedback->PlaySmallGunFire();
    PlaySound(smallGunSound);
}

void TankWeaponController::Spawn(const std::string& key, Node& muzzle, Vec3 direction, float speed,
                                 TankProjectileKind kind, float damage) const {
    const Quat facing = LookRotation(direction);
    Node& shot = prefab->GetPrefab(key).Create(muzzle.Position(), facing);
    // Passing the weapon's own node as the shooter lets the shot leave the muzzle without striking
    // the tank's colliders.
    shot.Get<TankProjectile>().Initialize(*game, kind, direction, speed, damage, GetNode());

    const std::string& flashKey = kind == TankProjectileKind::SmallBullet ? smallMuzzlePrefab : muzzlePrefab;
    Node& flash = prefab->GetPrefab(flashKey).Create(muzzle.Position(), facing);
    // The flash rides along with the muzzle as the tank moves, while the projectile stays free of
    // it.
    flash.SetParent(&muzzle, /*keepWorldPose=*/true);
}

void TankWeaponController::AddShells(int amount, bool streakReward) {
    // A negative amount adds no shells. `maxShells` is no cap here.
    shells = WrappingAdd(shells, std::max(0, amount));
    if (const auto hud = ITankShellDisplay::Instance) {
        streakReward ? hud->AddMagazineFromScore(amount, shells) : hud->AddMagazineFromRevive(amount, shells);
    }
    AmmunitionChanged.Raise();
}

bool TankWeaponController::TrySpendMissileShells(int amount) {
    // With 3 shells, 2 can be spent and 3 are refused.
    if (!IsPlaying() || amount <= 0 || shells - 1 < amount) return false;
    shells -= amount;
    // Sets the number without ShellFired, because spending shells starts no reload for the icon to
    // follow.
    if (ITankShellDisplay::Instance) ITankShellDisplay::Instance->SetMagazineNumber(shells);
    AmmunitionChanged.Raise();
    return true;
}

void TankWeaponController::PlaySound(SoundSetting& sound) const {
    if (sound.clip) sound.Play(*this);
}

}  // namespace Tulvarin::TankMode
