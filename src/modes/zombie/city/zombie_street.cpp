#include "modes/zombie/city/zombie_street.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

int ZombieStreet::PieceCount() const {
    return 0;
}
void ZombieStreet::Show(ZombieCell origin, ZombieCell direction, float blockLength, float roadWidth) {}
void ZombieStreet::OpenExit(ZombieCell junction, ZombieCell direction) {}
Vec3 ZombieStreet::World(ZombieCell cell) const {
    return {};
}
Vec3 ZombieStreet::OnSurface(Vec3 point) const {
    return {};
}
Vec3 ZombieStreet::FreePosition(Vec3 point, float radius) const {
    return {};
}
void ZombieStreet::RegisterObstacle(ZombieStreetObstacle& obstacle) {}
void ZombieStreet::UnregisterObstacle(ZombieStreetObstacle& obstacle) {}
std::vector<const Template*> ZombieStreet::Palette() const {
    return {};
}
void ZombieStreet::OnWake() {}
void ZombieStreet::OnLateFrame() {}
