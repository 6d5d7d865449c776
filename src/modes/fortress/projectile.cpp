/*
 * Moves the bullet frame by frame in a routine, reports its arrival, then hides the model and
 * gives the node back after a wait. Load comes before Launch, and a target is set between the two,
 * because Load clears it.
 */
#include "modes/fortress/projectile.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/self_release.h"

namespace {

constexpr float waitToDie = 5;  // seconds
constexpr float slowestSpeed = 0.01f;
constexpr float arrivalDistance = 1;  // metres from a moving target

}  // namespace

void Projectile::Load() {
    if (!t) t = GetNode();
    startPos = t->Position();
    endPos = startPos + t->Forward() * endDistance;
    endTarget = nullptr;
}

void Projectile::Launch() {
    if (model) model->SetActive(true);
    // Also ends the wait of an earlier flight, which would otherwise release the node in the
    // middle of this one.
    flight.Stop();
    flight = StartRoutine(Flight());
}

Routine Projectile::Flight() {
    co_await (endTarget ? HomeIn() : FlyStraight());
    Arrive();
    if (model) model->SetActive(false);

    co_await Seconds(waitToDie);
    ReleaseOrDestroy(GetNode(), prefab, prefabName);
}

Routine Projectile::FlyStraight() {
    t->LookAt(endPos);
    const float duration = Distance(startPos, endPos) / std::max(speed, slowestSpeed);
    // 100 metres at a speed of 20 take 5 seconds. A start that equals the end gives 0, and the
    // loop with its division is skipped.
    for (float progress = 0; duration > 0;) {
        t->SetPosition(Lerp(startPos, endPos, progress));
        progress += Time().Delta() / duration;
        if (progress > 1) break;
        co_await NextFrame();
    }
    t->SetPosition(endPos);
}

Routine Projectile::HomeIn() {
    Vec3 goal = endTarget->Position();
    t->LookAt(goal);
    while (Distance(t->Position(), goal) > arrivalDistance) {
        t->SetPosition(MoveTowards(t->Position(), goal, speed * Time().Delta()));
        co_await NextFrame();
        // Once the target is gone, the bullet flies on to its last known place.
        if (endTarget) goal = endTarget->Position();
    }
    t->SetPosition(goal);
}
