#pragma once

#include "content/tank/road_decorations.h"

class PrefabsSO;

/// The pool keys of the tank's road, each the name of its template.
namespace road {
inline constexpr const char* ground = "Tank Ground";
inline constexpr const char* laneStrip = "Tank Lane Strip";
inline constexpr const char* medianStrip = "Tank Median Strip";
inline constexpr const char* outerMedianStrip = "Tank Outer Median Strip";
}  // namespace road

/// The road's tiles and strips, flat 1 m squares that the road scales to size, and its roadside decorations, all
/// pooled under their keys.
void RegisterRoadTemplates(PrefabsSO& prefabs);
