#pragma once

#include <string>
#include <vector>

class PrefabsSO;

/// What stands on the medians and beside the road: low enough not to hide the enemies in the next lane, and without
/// colliders, which would stop the shots.
void RegisterRoadDecorations(PrefabsSO& prefabs);
std::vector<std::string> RoadDecorationNames();
