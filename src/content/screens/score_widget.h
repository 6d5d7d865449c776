#pragma once

#include "modes/round/ui_score.h"

/// The multiplier ring in a bottom corner, with the score beside it.
UIScore& AddScoreWidget(Node& scene);
