#pragma once

class World;

namespace scenes {
inline constexpr const char* start = "Start";
inline constexpr const char* mainMenu = "Main Menu";
inline constexpr const char* fortress = "Fortress";
inline constexpr const char* dailyMission = "Daily Mission";
inline constexpr const char* tank = "Tank";
inline constexpr const char* zombie = "Zombie";
inline constexpr const char* football = "Football";
}  // namespace scenes

/// Makes the game's scenes and templates known to a new world.
void RegisterContent(World& world);
