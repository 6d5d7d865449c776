#pragma once

#include <span>
#include <vector>

#include "engine/physics/physics.h"

namespace Tulvarin::TankMode {

/// The sweeps and overlaps of the mode's shots and aim: all layers, triggers ignored.
class TankPhysicsQuery {
public:
    /// Every collider the sphere meets within `distance`, nearest first; one that it starts inside at distance 0.
    /// Valid until the next query.
    std::span<const RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance);
    /// Every collider within `radius` of the centre, in the order they were enabled. Valid until the next query.
    std::span<const Handle<Collider>> OverlapSphere(Vec3 center, float radius);

private:
    std::vector<RaycastHit> hits;
    std::vector<Handle<Collider>> colliders;
};

}  // namespace Tulvarin::TankMode
