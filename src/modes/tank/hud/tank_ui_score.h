#pragma once

#include "modes/round/ui_score.h"

/// The tank's score: the shared badge, on a ring of five, whose every update ends the one before.
class TankUIScore final : public RoundWidget<TankUIScore, UIScoreBadge> {
public:
    TankUIScore() { onlyLatestUpdate = true; }
};
