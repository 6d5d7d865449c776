#pragma once

#include <span>

#include "engine/scene/node.h"

class ZombieEnvironment;

/// The names of the city's weathers, in the order in which they come round.
std::span<const char* const> ZombieWeathers();

/// The air over the dead city: its weathers, each with its light, sky, fog and loop, and particles of its own that
/// travel with the avatar; one a run, taken in turn from play to play.
void AddZombieWeathers(Node& scene, ZombieEnvironment& environment);
