#include "modes/zombie/city/zombie_street_obstacle.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Bounds ZombieStreetObstacle::Footprint(float padding) const {
    return {};
}
void ZombieStreetObstacle::OnEnable() {}
void ZombieStreetObstacle::OnDisable() {}
