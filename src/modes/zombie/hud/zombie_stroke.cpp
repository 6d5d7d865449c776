/*
 * Sorts one finger's stroke into a knife side, a shot or nothing by how far the release lies from
 * the press.
 */
#include "modes/zombie/hud/zombie_stroke.h"

#include <cmath>

void ZombieStroke::Press(int id, Vec2 position, double now) {
    finger = id;
    start = position;
    pressedAt = now;
    moved = false;
}

void ZombieStroke::Drag(Vec2 position, float threshold) {
    const Vec2 offset = position - start;
    if (Dot(offset, offset) >= threshold * threshold) moved = true;
}

ZombieStroke::Outcome ZombieStroke::Release(Vec2 position, float threshold) {
    finger.reset();
    const Vec2 offset = position - start;
    // With a threshold of 40, a release 50 across and 50 down is not wider than tall, and too long
    // for a shot, so it gives None.
    if (std::abs(offset.x) >= threshold && std::abs(offset.x) > std::abs(offset.y)) {
        return offset.x > 0 ? Outcome::KnifeRight : Outcome::KnifeLeft;
    }
    if (Length(offset) < threshold) return Outcome::Shot;
    return Outcome::None;
}
