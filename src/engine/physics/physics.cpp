#include "engine/physics/physics.h"

#include "engine/physics/dynamics.h"
#include "engine/scene/world.h"

Physics::Physics() = default;
Physics::~Physics() = default;

template <class Visitor>
void Physics::VisitHits(const Ray& ray, float radius, float maxDistance, QueryFilter filter, Visitor visit) const {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{} || !IsFinite(unit.origin + unit.direction)) return;
    for (Collider* collider : colliders) {
        if (!filter.Sees(*collider)) continue;
        if (const auto touch = collider->GetSolid().Sweep(unit, radius, maxDistance)) visit({*touch, collider});
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) const {
    std::optional<RaycastHit> nearest;
    VisitHits(ray, 0, maxDistance, filter, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               QueryFilter filter) const {
    constexpr std::size_t usualHits = 8;
    std::vector<RaycastHit> hits;
    VisitHits(ray, radius, maxDistance, filter, [&](const RaycastHit& hit) {
        hits.reserve(usualHits);
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    });
    return hits;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) const {
    std::vector<Handle<Collider>> found;
    for (Collider* collider : colliders) {
        if (filter.Sees(*collider) && collider->GetSolid().DistanceTo(center) <= radius) found.emplace_back(collider);
    }
    return found;
}

std::vector<Handle<Collider>> Physics::Colliders(QueryFilter filter) const {
    return OverlapSphere({}, infinity, filter);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (LayersCollide(layerA, layerB) != ignore) return;
    ignoredLayers.at(layerA).bits ^= LayerMask::Of(layerB).bits;
    if (layerA != layerB) ignoredLayers.at(layerB).bits ^= LayerMask::Of(layerA).bits;
    membersChanged = true;
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    std::erase_if(ignoredPairs, [](const auto& pair) { return !pair[0] || !pair[1]; });
    ignoredPairs.push_back({a, b});
}

void Physics::OnPhase(Phase phase) {
    if (phase == Phase::FixedStep && !dynamicBodies.empty()) {
        if (!dynamics) dynamics = std::make_unique<Dynamics>(*this);
        if (std::exchange(membersChanged, false)) dynamics->MatchMembers();
        dynamics->Step();
    } else if (phase == Phase::Tweens && dynamics) {
        dynamics->WritePoses(Time().FixedStepProgress());
    }
}

void Physics::OnSceneChange() {
    dynamics.reset();
    ignoredLayers = {};
    membersChanged = true;
}

void Physics::Enlist(Collider& collider) {
    collider.ticket = ++ticketsGiven;
    colliders.push_back(&collider);
    membersChanged = true;
}

void Physics::Delist(Collider& collider) {
    std::erase(colliders, &collider);
    membersChanged = true;
}

void Physics::SetDynamic(RigidBody& body, bool dynamic) {
    if (dynamic) {
        dynamicBodies.push_back(&body);
    } else {
        std::erase(dynamicBodies, &body);
        if (dynamics) dynamics->Release(body);
    }
    membersChanged = true;
}
