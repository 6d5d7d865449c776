#pragma once

#include "foundation/save/game_level_settings_so.h"

/// Of four values that belong to the sectors of 60, 120, 180 and 360 degrees, that of the arc from which the enemies
/// come on a difficulty.
template <class T>
constexpr const T& ForSector(GameDifficultyType difficulty, const T& n60, const T& n120, const T& n180, const T& n360) {
    switch (difficulty) {
        case GameDifficultyType::Easy: return n60;
        case GameDifficultyType::Normal: return n120;
        case GameDifficultyType::Hard: return n180;
        default: return n360;
    }
}

/// In degrees, to either side of straight ahead.
constexpr float SectorHalfAngle(GameDifficultyType difficulty) {
    return ForSector(difficulty, 30.0f, 60.0f, 90.0f, 180.0f);
}
