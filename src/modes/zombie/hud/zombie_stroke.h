#pragma once

#include <optional>

#include "engine/math/vector.h"

/// One finger's stroke on the run's touch surface, from its press to its release. It knows nothing of the run:
/// the touch surface asks the run whether a press may start, and hands it what the release means.
class ZombieStroke {
public:
    enum class Outcome { None, Shot, KnifeLeft, KnifeRight };

    bool IsTracking() const { return finger.has_value(); }
    bool IsTracking(int id) const { return finger == id; }
    bool HasMoved() const { return moved; }
    /// Still, and down for at least `holdDelay` seconds at `now`.
    bool IsHolding(double now, float holdDelay) const { return finger && !moved && now - pressedAt >= holdDelay; }

    void Press(int id, Vec2 position, double now);
    /// Marks the stroke as moved once the finger has gone `threshold` pixels from its press.
    void Drag(Vec2 position, float threshold);
    /// Ends the stroke. A swipe wider than it is tall and at least `threshold` wide strikes to its side; a release
    /// within `threshold` of the press shoots, however long it was held; anything else does nothing.
    Outcome Release(Vec2 position, float threshold);
    void Forget() { finger.reset(); }

private:
    Vec2 start;
    std::optional<int> finger;
    double pressedAt = 0;
    bool moved = false;
};
