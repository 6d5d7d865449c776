#pragma once

#include "engine/scene/node.h"

/// The desert is level, at y = 0, out to this many metres from its middle. Beyond stand villages, dunes and cliffs.
inline constexpr float levelGroundRadius = 72;

/// The desert around the node, with a collider on the ground layer.
void BuildGround(Node& ground);
/// The same with no stones or plants within 27 m, to be built on.
void BuildSweptGround(Node& ground);
