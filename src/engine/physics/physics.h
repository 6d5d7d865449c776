#pragma once

#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/scene/system.h"

class Dynamics;

struct RaycastHit : Touch {
    Handle<Collider> collider;
};

/// Which colliders a query sees. A `LayerMask` can stand in its place.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), bool triggers = false) : layers(layers), triggers(triggers) {}

    bool Sees(const Collider& collider) const {
        return layers.Has(collider.GetNode().layer) && (triggers || !collider.isTrigger);
    }

    LayerMask layers;
    bool triggers;
};

/// Answers questions about the enabled colliders as they stand at this moment, and moves the dynamic bodies.
/// A query reads each collider's node as it is, so nothing need be synchronised before one, even straight after a move.
/// A cast with a zero direction finds nothing; any other direction may have any length. A ray does not meet what it
/// starts inside, as a muzzle inside its own shooter; a sphere meets that at distance 0. A collider scaled down to a
/// point is met by nothing and stops nothing.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    Vec3 gravity{0, -9.81f, 0};

    /// The nearest hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter = {}) const;
    /// One hit a collider, nearest first. What the sphere starts inside is hit at distance 0.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                          QueryFilter filter = {}) const;
    /// The same into `hits`, which it empties first, so that a caller that sweeps often can keep one buffer.
    void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                       QueryFilter filter = {}) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter = {}) const {
        return SphereCastAll(ray, 0, maxDistance, filter);
    }
    /// In the order they were enabled.
    std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {}) const;
    /// Every enabled collider that the filter sees, in the order they were enabled.
    std::vector<Handle<Collider>> Colliders(QueryFilter filter) const;

    /// Brings the bodies' view of the enabled colliders up to their nodes' present poses and trigger switches, which
    /// the next step would otherwise do. It resolves the transforms that changed since they were last read, and costs
    /// little for the rest, so that it can run after each pass that moves bones. Queries need no call before them.
    void SyncTransforms();

    // These hold for contacts that begin from now on. A body counts as being on its own node's layer.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// For as long as both exist. It covers the whole of the bodies that they belong to.
    void IgnoreCollision(Collider& a, Collider& b);
    bool LayersCollide(int layerA, int layerB) const { return !ignoredLayers.at(layerA).Has(layerB); }

    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnPhase(Phase phase) override;
    /// All layers collide again.
    void OnSceneChange() override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class Dynamics;

    void Enlist(Collider& collider);
    void Delist(Collider& collider);
    void SetDynamic(RigidBody& body, bool dynamic);
    template <class Visitor>
    void VisitHits(const Ray& ray, float radius, float maxDistance, QueryFilter filter, Visitor visit) const;

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> dynamicBodies;
    std::array<LayerMask, 32> ignoredLayers;
    std::uint64_t ticketsGiven = 0;
    bool membersChanged = false;         // since the last step
    std::unique_ptr<Dynamics> dynamics;  // made when the scene's first body becomes dynamic
};
