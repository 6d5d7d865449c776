#pragma once

#include "modes/round/ui_tutorial.h"

// Each teaches its round in a few moving pictures, over a button named "Continue".
UITutorial& AddFortressBriefing(Node& scene);
UITutorial& AddBottleBriefing(Node& scene);
