#include "modes/zombie/enemy/zombie_dropped_weapon.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Handle<ZombieDroppedWeapon> ZombieDroppedWeapon::Toss(Node* weapon, Vec3 velocity, float lifetime,
                                                      bool extinguishOnLanding) {
    return {};
}
void ZombieDroppedWeapon::Extinguish(Node& root) {}
void ZombieDroppedWeapon::OnWake() {}
void ZombieDroppedWeapon::Landed(const Collision& collision) {}
