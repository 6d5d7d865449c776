#include "modes/zombie/hero/zombie_projectile.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieProjectile::Launch(ZombieGameplayManager& owner, GamePrefab& source, Vec3 direction, float hostileDamage) {}
void ZombieProjectile::OnWake() {}
void ZombieProjectile::OnLateFrame() {}
bool ZombieProjectile::HitsPlayer(float step, Vec3& impact) const {
    return false;
}
void ZombieProjectile::Stop(Vec3 point) {}
void ZombieProjectile::ReturnToPool() {}
