/*
 * Answers enemies' requests for a cover point or a next fortress, remembering the last pick of
 * each, and tells where shots at the cover land.
 */
#include "modes/fortress/fortress.h"

#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/no_repeat_pick.h"

Handle<PathPoint> Fortress::GetPathPoint() {
    return PickWithoutRepeat(pathPoints, lastPointIndex);
}

Handle<Fortress> Fortress::GetNextFortress() {
    return PickWithoutRepeat(nextFortresses, lastFortressIndex);
}

Vec3 Fortress::GetHitPosition(Handle<PathPoint> point) const {
    if (!point) return GetNode().Position();
    // A point that is not listed yields the list's size as index, and the hit list may be shorter:
    // a third point with two hit places falls back to its own position.
    const auto index = std::ranges::find(pathPoints, point) - pathPoints.begin();
    if (index < std::ssize(pathPoints) && index < std::ssize(hitPointT) && hitPointT[index]) {
        return hitPointT[index]->Position();
    }
    return point->t ? point->t->Position() : GetNode().Position();
}

void Fortress::CreateHitParticle(Vec3 position, Vec3 direction) const {
    if (prefab && !hitParticle.empty()) prefab->GetPrefab(hitParticle).Create(position, LookRotation(direction));
}

void Fortress::FixRotation() {
    GetNode().SetRotation(LookRotation(GetNode().Position()));
}

void Fortress::FixPathPoints() {
    pathPoints = GetNode().FindAllInChildren<PathPoint>();
    // Looks at the point's own switch only, whatever the state of the nodes above it.
    std::erase_if(pathPoints, [](const auto& point) { return !point->GetNode().IsActiveSelf(); });
    for (const auto& point : pathPoints) point->fortress = this;
}
