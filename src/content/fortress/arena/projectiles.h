#pragma once

class PrefabsSO;

/// The registry's names for the hero's bullet and the enemies'.
namespace bullets {
inline constexpr const char* hero = "Bullet";
inline constexpr const char* enemy = "EnemyBullet";
}  // namespace bullets

/// The registry's name for the missile, and the reach of its blast in metres.
namespace missiles {
inline constexpr const char* strike = "Missile";
inline constexpr float startRadius = 5;
inline constexpr float radiusPerMagazine = 1;
}  // namespace missiles

void RegisterProjectileTemplates(PrefabsSO& prefabs);
