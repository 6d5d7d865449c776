#pragma once

#include "content/tank/road_decorations.h"

class PrefabsSO;

namespace Tulvarin::TankMode {
class TankLaneLayout;
}

/// The pool keys of the tank's road, each the name of its template.
namespace road {
inline constexpr const char* ground = "Tank Ground";
inline constexpr const char* laneStrip = "Tank Lane Strip";
inline constexpr const char* medianStrip = "Tank Median Strip";
inline constexpr const char* outerMedianStrip = "Tank Outer Median Strip";

/// Metres between the middles of two lanes: a lane strip's own width and the inner median's between.
inline constexpr float laneSpacing = 6;
}  // namespace road

/// The road's tiles and strips, flat 1 m squares that the road scales to size, and its roadside decorations, all
/// pooled under their keys.
void RegisterRoadTemplates(PrefabsSO& prefabs);

/// A set of start markers for every difficulty, `spacing` apart across the road and centred on the layout's node,
/// from left to right.
void AddLaneSets(Tulvarin::TankMode::TankLaneLayout& lanes, float spacing);
