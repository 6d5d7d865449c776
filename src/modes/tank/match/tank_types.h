#pragma once

#include <cstdint>

namespace Tulvarin::TankMode {

/// The course of a run. Every part of the mode acts only while it is `Playing`.
enum class TankGameState : std::int32_t { Briefing, Playing, Paused, NoAmmo, Ended };

enum class TankEnemyKind : std::int32_t { Soldier, Bazooka, Tank, Fortress };

}  // namespace Tulvarin::TankMode
