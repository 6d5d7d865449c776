#pragma once

#include "engine/scene/node.h"

// The football briefing's small looping scenes, each on a patch of pitch 340 by 216 units large, the attacked goal at
// its top.

/// The kicker's aim swings with the phone.
void DrawFootballAiming(Node& field);
/// A press, a sideways slide and a release bend the ball round a defender into the goal.
void DrawFootballKick(Node& field);
/// A pass to a teammate, and from him past the keeper.
void DrawFootballPassing(Node& field);
