#pragma once

#include "modes/round/ui_tutorial.h"

/// The tank's lessons, with a hand that swipes from lane to lane, over a "Continue" button that starts the run of the
/// tank in the scene.
UITutorial& AddTankBriefing(Node& scene);
