#include "modes/zombie/city/zombie_navigation.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Vec3 ZombieNavigation::Step(const ZombieStreet& city, Vec3 start, Vec3 goal, float distance) {
    return {};
}
bool ZombieNavigation::Crosses(Vec3 a, Vec3 b, const Bounds& box, float& entry) {
    return false;
}
bool ZombieNavigation::Clear(Vec3 a, Vec3 b) const {
    return false;
}
void ZombieNavigation::Plan(Vec3 start, Vec3 goal) {}
float ZombieNavigation::ExtentAlong(const Bounds& box, Vec3 axis) {
    return 0;
}
bool ZombieNavigation::TryGetRearCarWaypoint(const ZombieStreet& city, Vec3 start, Vec3 player, Vec3 streetForward,
                                             bool allowNewDetour, Vec3& goal) {
    goal = player;
    return false;
}
