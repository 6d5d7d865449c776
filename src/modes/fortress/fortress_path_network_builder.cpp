/*
 * Links the fortresses and spawners below this node into a one-way network that runs inward to the
 * node's own position. BuildPathNetwork gathers both lists first, since each later search runs
 * over allFortresses, and then hands every gathered object its next fortresses. A candidate
 * normally has to be strictly nearer the centre, within maxAngle of the straight line to it and
 * within reach; where nothing passes, looser searches supply a fallback.
 */
#include "modes/fortress/fortress_path_network_builder.h"

namespace {

constexpr float angleTolerance = 1e-4f;  // so that rounding cannot shut out a candidate exactly on the limit

Vec3 PositionOf(const Component& component) {
    return component.GetNode().Position();
}

}  // namespace

void FortressPathNetworkBuilder::BuildPathNetwork() {
    FindNodes();
    for (const auto& fortress : allFortresses) Link(*fortress);
    for (const auto& spawner : allSpawners) Link(*spawner);
}

void FortressPathNetworkBuilder::FindNodes() {
    allFortresses = GetNode().FindAllInChildren<Fortress>();
    std::erase_if(allFortresses, [](const auto& fortress) { return !fortress->IsActiveAndEnabled(); });
    allSpawners = GetNode().FindAllInChildren<EnemySpawner>();
    std::erase_if(allSpawners, [](const auto& spawner) { return !spawner->GetNode().IsActive(); });
}

void FortressPathNetworkBuilder::Link(Fortress& fortress) const {
    if (fortress.IsEndPoint()) return fortress.SetNextFortresses({});

    const Vec3 from = PositionOf(fortress);
    Fortresses links;
    for (const auto& candidate : allFortresses) {
        // With the default limits an end fortress 12 away is linked, while an ordinary one at 12
        // is beyond its limit of 5.
        const float reach = candidate->IsEndPoint() ? maxDistanceToEnd : maxDistanceToNextFortress;
        if (IsAhead(*candidate, from) && Distance(from, PositionOf(*candidate)) <= reach) links.push_back(candidate);
    }
    if (links.empty()) {
        // The reach is given up first and the angle only after that, so a detour is taken only
        // when nothing lies ahead at any distance.
        const auto ahead = FindNearest(from, [&](const Fortress& candidate) { return IsAhead(candidate, from); });
        if (const auto fallback = ahead ? ahead : FindLastResort(from)) links.push_back(fallback);
    }
    fortress.SetNextFortresses(std::move(links));
}

void FortressPathNetworkBuilder::Link(EnemySpawner& spawner) const {
    const Vec3 from = PositionOf(spawner);
    Fortresses links;
    for (const auto& candidate : allFortresses) {
        if (IsAhead(*candidate, from) && Distance(from, PositionOf(*candidate)) <= maxDistanceFromSpawner) {
            links.push_back(candidate);
        }
    }
    // The fallback goes along even when links were found, and is empty if no fortress qualifies.
    spawner.SetNextFortresses(std::move(links), FindLastResort(from));
}

bool FortressPathNetworkBuilder::IsNearerToCenter(const Fortress& candidate, Vec3 from) const {
    // The strict comparison keeps a fortress from choosing itself and keeps links from looping. An
    // end fortress picked as last resort may lie farther out, but has no onward links.
    return Distance(PositionOf(candidate), PositionOf(*this)) < Distance(from, PositionOf(*this));
}

bool FortressPathNetworkBuilder::IsAhead(const Fortress& candidate, Vec3 from) const {
    const float turn = Angle(Normalized(PositionOf(*this) - from), Normalized(PositionOf(candidate) - from));
    return IsNearerToCenter(candidate, from) && turn <= maxAngle + angleTolerance;
}

Handle<Fortress> FortressPathNetworkBuilder::FindLastResort(Vec3 from) const {
    const auto inner = FindNearest(from, [&](const Fortress& candidate) { return IsNearerToCenter(candidate, from); });
    return inner ? inner : FindNearest(from, &Fortress::IsEndPoint);
}

Handle<Fortress> FortressPathNetworkBuilder::FindNearest(Vec3 from,
                                                         const std::function<bool(const Fortress&)>& qualifies) const {
    Handle<Fortress> nearest;
    float nearestDistance = infinity;
    for (const auto& candidate : allFortresses) {
        const float distance = Distance(from, PositionOf(*candidate));
        // Of two equally near candidates the first in the list wins; with none, the empty handle
        // is returned.
        if (distance >= nearestDistance || !qualifies(*candidate)) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}
