#pragma once

#include "modes/fortress/hud/ui_tutorial.h"

// Each teaches its round in a few moving pictures, over a button named "Continue".
UITutorial& AddFortressBriefing(Node& scene);
UITutorial& AddBottleBriefing(Node& scene);
