#pragma once

#include <cstdint>
#include <string_view>

#include "content/synthesis/sound.h"

/// How one clip is made. The build bakes each into the asset "sounds/<name>.wav".
struct Recipe {
    std::string_view name;
    Sound (*make)();
    float loopOverlap = 0;  // seconds of its end to blend into its start; 0 for a sound that plays once
    /// Samples a second in the file. A long bed of air has nothing in the top octave, and takes half the room at half
    /// the rate. `Sound::sampleRate` divided by a whole number.
    int sampleRate = Sound::sampleRate;

    /// The finished samples: centred, at the level that all clips share, and with no click at either end.
    std::vector<std::int16_t> Bake() const;
};

std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> CombatRecipes();
std::vector<Recipe> NatureRecipes();
std::vector<Recipe> MusicRecipes();
std::vector<Recipe> TankRecipes();
std::vector<Recipe> ZombieRecipes();
std::vector<Recipe> FootballRecipes();

std::vector<Recipe> AllRecipes();
