#pragma once

#include "engine/scene/node.h"

// Models only; each is added to the node that it is given.

inline constexpr float barrelRadius = 0.56f;
inline constexpr float barrelHeight = 1.5f;

/// Standing on the node.
void BuildBarrelModel(Node& model);
/// 3 m long, with its nose on the node, pointing along +z. A child "Exhaust" at its tail faces backward.
void BuildMissileModel(Node& model);
// Glowing, pointing along +z, and far larger than life so that they can be followed.
void BuildHeroBulletModel(Node& model);
void BuildEnemyBulletModel(Node& model);
