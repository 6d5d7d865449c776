#include "modes/zombie/enemy/zombie_bottle.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieBottle::Launch(ZombieGameplayManager& owner, Vec3 from, float damage) {}
void ZombieBottle::BurstInHand(ZombieGameplayManager& owner, Vec3 contact, Vec3 groundPoint, float damage) const {}
void ZombieBottle::Ignite(ZombieGameplayManager& owner, Vec3 groundPoint, float damage) const {}
void ZombieBottle::OnLateFrame() {}
