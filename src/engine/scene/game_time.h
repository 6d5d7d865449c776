#pragma once

#include <cstdint>

#include "engine/core/time_source.h"

/// The world's clocks, in seconds. Game time is 0 while the first scene wakes and constant within a frame.
class GameTime {
public:
    static constexpr float fixedDelta = 0.02f;
    static constexpr float longestFrame = 0.1f;  // a stall counts as no more than this

    explicit GameTime(const TimeSource& source) : source(source), start(source.Seconds()) {}

    /// Game seconds per real second, from the next frame on. At 0 frames still run, with a `Delta` of 0.
    float scale = 1;

    /// Scaled length of this frame; `fixedDelta` within a fixed step.
    float Delta() const { return inFixedStep ? fixedDelta : delta; }
    float UnscaledDelta() const { return unscaledDelta; }
    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    /// Since the world was made; runs on within a frame and through stalls.
    double RealNow() const { return source.Seconds() - start; }
    std::int64_t Frame() const { return frame; }
    /// How far this frame lies between the last fixed step and the next, in [0, 1].
    float FixedStepProgress() const { return static_cast<float>(unstepped / fixedDelta); }

    DateTime UtcNow() const { return source.UtcNow(); }
    DateTime LocalNow() const { return source.UtcNow().AddSeconds(source.LocalOffset()); }

private:
    friend class World;
    void BeginFrame();
    bool NextFixedStep();

    const TimeSource& source;
    double start;
    double lastFrameAt = 0;
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};
