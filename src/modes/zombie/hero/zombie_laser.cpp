#include "modes/zombie/hero/zombie_laser.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Vec3 ZombieLaser::Origin() const {
    return {};
}
Vec3 ZombieLaser::Direction() const {
    return {};
}
bool ZombieLaser::Cast(Vec3 origin, Vec3 direction, float length, RaycastHit& nearest, bool ignoreCars) {
    return false;
}
Vec3 ZombieLaser::HorizontalAim() const {
    return {};
}
void ZombieLaser::OnLateFrame() {}
