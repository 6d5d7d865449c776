#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/audio/sound_setting.h"
#include "modes/round/mode_bindings.h"
#include "modes/shared/tank_enemy.h"

class PrefabsSO;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// The tank's two weapons. The cannon fires one shell a tap toward the aim, then reloads; with no shell left it
/// opens the out-of-shells offer. The machine guns fire while they are held and heat up: full heat locks them until
/// they have cooled right down.
class TankWeaponController final : public Component, public ITankWeapons {
public:
    static constexpr float shellDamage = 150;
    static constexpr float smallBulletDamage = 100;

    PrefabsSO* prefab = nullptr;
    Handle<Node> bigGunMuzzle;                  // without it the cannon cannot fire
    std::vector<Handle<Node>> smallGunMuzzles;  // each fires along its own forward axis while it is active
    std::string shellPrefab = "Tank Shell";
    std::string smallBulletPrefab = "Tank Small Bullet";
    std::string muzzlePrefab = "Tank Muzzle";
    std::string smallMuzzlePrefab = "Tank Small Muzzle";
    float shellSpeed = 65;                      // metres a second
    float smallBulletSpeed = 95;                // metres a second
    float smallGunInterval = 0.1f;              // seconds between volleys, at least 0.03
    float timeToOverheat = 0.5f;                // seconds of fire from cold, at least 0.05
    float normalCooldownPerSecond = 2;          // heat lost a second when not firing
    float overheatedCooldownPerSecond = 0.25f;  // and while overheated
    SoundSetting shellSound{.volume = 0.7f};    // each optional: silent without a clip
    SoundSetting smallGunSound{.volume = 0.15f};

    /// What a shell-capacity upgrade gives; rewards may take `Shells` beyond it.
    int MaxShells() const override { return maxShells; }
    int Shells() const override { return shells; }
    float ReloadDuration() const { return reloadDuration; }
    /// Seconds until the cannon can fire again.
    float ReloadRemaining() const { return reloadRemaining; }
    /// From 0, cold, to 1.
    float Heat() const { return heat; }
    bool Overheated() const { return overheated; }
    bool SmallGunHeld() const { return smallGunHeld; }
    int ShellsFired() const { return shellsFired; }
    int SmallBulletsFired() const { return smallBulletsFired; }

    /// At least 1 shell, 0.1 s of reload and 0.05 s of heat.
    void Initialize(TankGameplayManager& manager, int shellCount, float reload, float heatDuration);
    /// False, and nothing happens, outside play, while reloading or without a muzzle. With no shell left it opens
    /// the offer instead.
    bool TryFireShell();
    /// A streak's reward shows as won, anything else as a revive.
    void AddShells(int amount, bool streakReward);
    /// Never the last shell, and only while playing.
    bool TrySpendMissileShells(int amount) override;
    void SetSmallGunHeld(bool held) { smallGunHeld = held; }
    /// One projectile from a muzzle, and its flash.
    void Spawn(const std::string& key, Node& muzzle, Vec3 direction, float speed, TankProjectileKind kind,
               float damage) const;

protected:
    void OnFrame() override;

private:
    bool IsPlaying() const;
    Vec3 ShellDirection(const Node& muzzle) const;
    bool CanFireSmallGuns() const;
    void FireSmallGuns();
    void PlaySound(SoundSetting& sound) const;

    Handle<TankGameplayManager> game;
    int maxShells = 1;
    int shells = 1;
    float reloadDuration = 0.1f;
    float reloadRemaining = 0;
    float heat = 0;
    bool overheated = false;
    bool smallGunHeld = false;
    int shellsFired = 0;
    int smallBulletsFired = 0;
    float nextSmallShot = 0;  // seconds
};

}  // namespace Tulvarin::TankMode
