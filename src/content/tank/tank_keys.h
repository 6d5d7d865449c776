#pragma once

/// The registry's names for the tank mode's pooled things. Each is also the `prefabName` of what it makes, and the
/// name that the mode's rules ask for by default.
namespace tank_keys {

// Enemies
inline constexpr const char* soldier = "Tank Soldier";
inline constexpr const char* bazooka = "Tank Bazooka";
inline constexpr const char* enemyTank = "Tank Enemy";
inline constexpr const char* fortress = "Tank Fortress";
inline constexpr const char* mine = "Tank Mine";

// Shots
inline constexpr const char* shell = "Tank Shell";
inline constexpr const char* smallBullet = "Tank Small Bullet";
inline constexpr const char* enemyShell = "Tank Enemy Shell";

// Flashes and blasts
inline constexpr const char* muzzle = "Tank Muzzle";
inline constexpr const char* smallMuzzle = "Tank Small Muzzle";
inline constexpr const char* explosion = "Tank Explosion";
inline constexpr const char* deathExplosion = "Tank Death Explosion";
inline constexpr const char* fortressDeathExplosion = "Tank Fortress Death Explosion";

/// The marker over an enemy about to fire.
inline constexpr const char* attackWarning = "Tank Attack Warning";

}  // namespace tank_keys
