#pragma once

/// The node layers that the scenes use. Physics queries, collisions and the navigation bake choose by them.
/// What is only seen stays on layer 0.
namespace layers {
inline constexpr int ground = 1;    // walked on
inline constexpr int obstacle = 2;  // walked around
inline constexpr int enemy = 3;     // what the hero's aim can find: soldiers, barrels, bottles
inline constexpr int hero = 4;
inline constexpr int debris = 5;  // ragdolls, thrown guns and shards
inline constexpr int animal = 6;
inline constexpr int vehicle = 7;  // the player's tank, over which bodies and wrecks are thrown, not through it
}  // namespace layers
