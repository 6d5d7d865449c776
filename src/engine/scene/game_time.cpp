/*
 * Advances the clocks once a frame and pays the scaled time out in fixed steps.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

void GameTime::BeginFrame() {
    const double real = RealNow();
    unscaledDelta = std::min(static_cast<float>(real - lastFrameAt), longestFrame);
    delta = unscaledDelta * std::max(scale, 0.0f);
    lastFrameAt = real;
    now += delta;
    unscaledNow += unscaledDelta;
    unstepped += delta;
    ++frame;
}

bool GameTime::NextFixedStep() {
    // Call until it returns false, which also restores the frame's `Delta`. From 0.05 s come two
    // steps, and 0.01 s carries over.
    inFixedStep = unstepped >= fixedDelta;
    if (inFixedStep) unstepped -= fixedDelta;
    return inFixedStep;
}
