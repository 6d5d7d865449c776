/*
 * Keeps the enabled colliders in the order they enlisted, and answers a query by walking that list
 * and testing the solid that each collider has at that moment. The casts share one visitor, and
 * differ only in how they keep its hits. The simulation is a separate object, made at the first
 * fixed step that finds a dynamic body. Changes of membership only raise a flag, which
 * `SyncTransforms` hands on before the simulation steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/dynamics.h"
#include "engine/scene/world.h"

Physics::Physics() = default;
Physics::~Physics() = default;

namespace {

/// False when the swept sphere cannot reach a ball round the solid, which is cheaper to tell than a touch.
bool MayTouch(const Solid& solid, const Ray& unit, float radius, float maxDistance) {
    // Half the box's diagonal plus both radii: half sizes of 3, 4 and 0 with a radius of 1 give a
    // ray a reach of 6.
    const float reach = Length(solid.halfSize) + solid.radius + radius;
    const Vec3 offset = solid.center - unit.origin;
    const float along = std::clamp(Dot(offset, unit.direction), 0.0f, maxDistance);
    // The slack lets rounding cost a needless sweep at worst, never a hit.
    return SqrLength(offset - unit.direction * along) <= reach * reach * (1 + 1e-5f) + 1e-6f;
}

}  // namespace

template <class Visitor>
void Physics::VisitHits(const Ray& ray, float radius, float maxDistance, QueryFilter filter, Visitor visit) const {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // The sum is finite only when both parts are, so one test covers them.
    if (unit.direction == Vec3{} || !IsFinite(unit.origin + unit.direction)) return;
    for (Collider* collider : colliders) {
        if (!filter.Sees(*collider)) continue;
        const Solid solid = collider->GetSolid();
        if (!solid.HasExtent() || !MayTouch(solid, unit, radius, maxDistance)) continue;
        const auto touch = solid.Sweep(unit, radius, maxDistance);
        // A sweep that starts inside reports distance 0, which is how a ray tells what to skip.
        if (touch && (radius > 0 || touch->distance > 0)) visit({*touch, collider});
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) const {
    std::optional<RaycastHit> nearest;
    VisitHits(ray, 0, maxDistance, filter, [&](const RaycastHit& hit) {
        // On a tie, the collider that was enabled first stays.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               QueryFilter filter) const {
    constexpr std::size_t usualHits = 8;
    std::vector<RaycastHit> hits;
    VisitHits(ray, radius, maxDistance, filter, [&](const RaycastHit& hit) {
        // Reserving here rather than before the walk means that a cast that hits nothing allocates
        // nothing.
        hits.reserve(usualHits);
        // The upper bound lies behind equal distances, so ties stay in the order they were
        // enabled.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    });
    return hits;
}

void Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                            QueryFilter filter) const {
    hits.clear();
    VisitHits(ray, radius, maxDistance, filter, [&](const RaycastHit& hit) {
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    });
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) const {
    std::vector<Handle<Collider>> found;
    for (Collider* collider : colliders) {
        if (!filter.Sees(*collider)) continue;
        const Solid solid = collider->GetSolid();
        if (solid.HasExtent() && solid.DistanceTo(center) <= radius) found.emplace_back(collider);
    }
    return found;
}

std::vector<Handle<Collider>> Physics::Colliders(QueryFilter filter) const {
    std::vector<Handle<Collider>> found;
    for (Collider* collider : colliders) {
        if (filter.Sees(*collider)) found.emplace_back(collider);
    }
    return found;
}

void Physics::SyncTransforms() {
    for (Collider* collider : colliders) {
        collider->GetNode().TransformVersion();  // resolves it, if it moved
        if (collider->isTrigger != collider->enlistedAsTrigger) {
            collider->enlistedAsTrigger = collider->isTrigger;
            membersChanged = true;
        }
    }
    // Returning before the flag is read keeps it raised for the simulation that is made later.
    if (!dynamics) return;
    if (std::exchange(membersChanged, false)) dynamics->MatchMembers();
    dynamics->FollowFixedColliders();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Past this line the pair's bits are known to be wrong, so flipping them sets them right.
    if (LayersCollide(layerA, layerB) != ignore) return;
    ignoredLayers.at(layerA).bits ^= LayerMask::Of(layerB).bits;
    // A layer paired with itself has a single bit, which a second flip would put back.
    if (layerA != layerB) ignoredLayers.at(layerB).bits ^= LayerMask::Of(layerA).bits;
    membersChanged = true;
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    // Each collider lists the other, so either one's list answers for the pair. Handles whose
    // collider has gone are dropped on the way.
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        std::erase_if(from->ignored, [](const Handle<Collider>& other) { return !other; });
        const Handle<Collider> other(*to);
        if (std::ranges::find(from->ignored, other) == from->ignored.end()) from->ignored.push_back(other);
    }
}

void Physics::OnPhase(Phase phase) {
    if (phase == Phase::FixedStep && !dynamicBodies.empty()) {
        if (!dynamics) dynamics = std::make_unique<Dynamics>(*this);
        SyncTransforms();
        dynamics->Step();
    } else if (phase == Phase::Tweens && dynamics) {
        dynamics->WritePoses(Time().FixedStepProgress());
    }
}

void Physics::OnSceneChange() {
    // The flag makes the next simulation, which starts empty, match all the members afresh.
    dynamics.reset();
    ignoredLayers = {};
    membersChanged = true;
}

void Physics::Enlist(Collider& collider) {
    // Tickets start at 1 and are not reused, so a collider that is enabled again counts as a new
    // one.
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
        // The release happens at once; the rest of the matching waits for the flag.
        if (dynamics) dynamics->Release(body);
    }
    membersChanged = true;
}
