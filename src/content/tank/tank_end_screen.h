#pragma once

#include "modes/tank/hud/tank_ui_end.h"

struct ModeData;

/// The tank's results, built as the fortress's are, with two names and a framed report. Hidden until the match
/// shows it; its coins need the scene's reward layer, and its reminders count the upgrades and tasks of `mode`.
TankUIEnd& AddTankEndScreen(Node& scene, ModeData& mode);
