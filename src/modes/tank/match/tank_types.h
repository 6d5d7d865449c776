#pragma once

#include <cstdint>

namespace Tulvarin::TankMode {

/// The course of a run. Every part of the mode acts only while it is `Playing`.
enum class TankGameState : std::int32_t { Briefing, Playing, Paused, NoAmmo, Ended };

enum class TankEnemyKind : std::int32_t { Soldier, Bazooka, Tank, Fortress };
inline constexpr int tankEnemyKindCount = 4;

/// How an enemy keeps to the road: toward the tank, or across the road and back (tanks only).
enum class TankEnemyMotion : std::int32_t { Forward, Patrol };

/// What killed a soldier, which decides how his body is thrown.
enum class TankDeathCause : std::int32_t { SmallBullet, Explosion, RunOver };

}  // namespace Tulvarin::TankMode
