/*
 * Each kind of query overwrites a buffer of its own and returns a view of it, so an overlap leaves
 * the last sweep's hits readable.
 */
#include "modes/tank/control/tank_physics_query.h"

#include "engine/scene/world.h"

namespace Tulvarin::TankMode {

std::span<const RaycastHit> TankPhysicsQuery::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance) {
    hits = Service<Physics>().SphereCastAll({origin, direction}, radius, distance);
    return hits;
}

std::span<const Handle<Collider>> TankPhysicsQuery::OverlapSphere(Vec3 center, float radius) {
    colliders = Service<Physics>().OverlapSphere(center, radius);
    return colliders;
}

}  // namespace Tulvarin::TankMode
