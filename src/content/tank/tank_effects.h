#pragma once

#include <vector>

#include "engine/core/handle.h"

class Node;
class PrefabsSO;

/// Dust that rises behind each of a vehicle's tracks while it drives, and the rule that raises it on `vehicle`, which
/// also scales the vehicle's particles to the graphics tier.
void AddTrackDust(Node& vehicle, const std::vector<Handle<Node>>& trackEnds);

/// The tank mode's shots, and the flashes and blasts that play once and go back to their pools, each under its key in
/// `tank_keys`. A man's hit is the fortress's, which the fortress registers.
void RegisterTankShotTemplates(PrefabsSO& prefabs);
void RegisterTankEffectTemplates(PrefabsSO& prefabs);
