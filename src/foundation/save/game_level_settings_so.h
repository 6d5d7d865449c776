#pragma once

#include <array>
#include <string>

enum class GameType {
    Sniper,
    Tank,
    Soldier,
    Missile,
    Police,
    AntiAircraft,
    Football,
    Hunter,
    Billiard,
    Commando,
    Archer,
    MiniGun,
    Drone,
    Teacher,
    Shotgun,
    Jedi,
    Fishing,
    DailyMission,
    Zombie,
};
inline constexpr int gameTypeCount = 19;

enum class GameDifficultyType { Easy, Normal, Hard, Expert };
inline constexpr std::array allDifficulties{GameDifficultyType::Easy, GameDifficultyType::Normal,
                                            GameDifficultyType::Hard, GameDifficultyType::Expert};

// The names form stored keys, so they must never change. A value with no name gives its number.
std::string NameOf(GameType type);
std::string NameOf(GameDifficultyType difficulty);

/// Carries the menu's choice into the mode's scene. Never stored.
struct GameLevelSettingsSO {
    GameType gameType = GameType::Sniper;
    GameDifficultyType gameDifficultyType = GameDifficultyType::Easy;
};
