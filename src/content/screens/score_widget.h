#pragma once

#include "modes/round/ui_score.h"

/// The multiplier's badge in a bottom corner, with the score beside it. Its ring has `ringSegments` (10 or 5)
/// segments, one for each hit toward the next multiplier.
UIScore& AddScoreWidget(Node& scene, int ringSegments = 10);
/// The same badge for a twin's own widget, already added to `canvas`'s node.
void FurnishScoreWidget(Canvas& canvas, UIScoreBadge& score, int ringSegments);
