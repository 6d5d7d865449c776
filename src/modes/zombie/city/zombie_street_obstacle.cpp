/*
 * Gives a parked car's padded ground box and keeps the car on its city's obstacle list while it is
 * enabled.
 */
#include "modes/zombie/city/zombie_street_obstacle.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "modes/zombie/city/zombie_street.h"

Bounds ZombieStreetObstacle::Footprint(float padding) const {
    if (!box) return {};
    const Node& node = box->GetNode();
    const Vec3 center = node.TransformPoint(box->center);
    const Vec3 half = box->size / 2.0f * node.WorldScale();
    const Quat rotation = node.Rotation();
    const Vec3 axes[3] = {rotation * axis::right, rotation * axis::up, rotation * axis::forward};
    Vec3 reach{};
    // A turned box reaches as far as its half sides' shares add up: 0.925 by 2.3 m at 45 degrees
    // reaches 2.28 m.
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * std::abs(half[i]);
    reach += Vec3{padding};
    return {center - reach, center + reach};
}

void ZombieStreetObstacle::OnEnable() {
    if (owner) owner->RegisterObstacle(*this);
}

void ZombieStreetObstacle::OnDisable() {
    if (owner) owner->UnregisterObstacle(*this);
}
