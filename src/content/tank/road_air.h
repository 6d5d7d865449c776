#pragma once

#include "engine/scene/node.h"

namespace Tulvarin::TankMode {
class TankGameplayManager;
}

/// The air over the tank's road: one light rig and one weather a run, taken in turn from play to play, with the
/// weather's loop in the ambience; and banks of fog that line the road.
void AddRoadAir(Node& scene, Tulvarin::TankMode::TankGameplayManager& match);
