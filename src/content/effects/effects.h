#pragma once

#include "engine/particles/particle_system.h"

class PrefabsSO;

/// The registry's names for the effects that play once where they are created, along their +z, and release themselves.
namespace effects {
inline constexpr const char* enemyHitLight = "Bullet Hit Enemy Fun";  // confetti
inline constexpr const char* enemyHitDefault = "Bullet Hit Enemy Default";
inline constexpr const char* enemyHitFull = "Bullet Hit Enemy";
// The same three, sized for a hit seen from a few metres rather than from across a valley.
inline constexpr const char* closeEnemyHitLight = "Close Bullet Hit Enemy Fun";
inline constexpr const char* closeEnemyHitDefault = "Close Bullet Hit Enemy Default";
inline constexpr const char* closeEnemyHitFull = "Close Bullet Hit Enemy";
inline constexpr const char* coverHit = "Bullet Hit World";
inline constexpr const char* muzzleFlash = "Muzzle Flash";
}  // namespace effects

void RegisterEffectTemplates(PrefabsSO& prefabs);

// Each of these adds a child that waits for `Play`, or with `playOnEnable` set plays whenever it is activated.

/// Along +z.
ParticleSystem& AddMuzzleFlash(Node& muzzle);
/// Both stand on the ground, suit a blast radius of about 5 m, and clear the view within a second.
ParticleSystem& AddBarrelExplosion(Node& parent);
ParticleSystem& AddMissileExplosion(Node& parent);
ParticleSystem& AddHeroHit(Node& chest);
ParticleSystem& AddShatteringGlass(Node& parent, Color glass);
/// Both burst from the middle of an interface element.
ParticleSystem& AddUnlockBurst(Node& element);
ParticleSystem& AddUpgradeBurst(Node& element);

// Each of these adds a child that shows for as long as it is active.

/// The glowing streak of a bullet.
ParticleSystem& AddTracer(Node& bullet, Color color);
/// A missile's flame and smoke.
ParticleSystem& AddSmokeTrail(Node& nozzle);
/// Puffs behind something that runs.
ParticleSystem& AddDustTrail(Node& feet);
