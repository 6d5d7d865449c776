#include "modes/zombie/enemy/zombie_ground_fire.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieGroundFire::Initialize(ZombieGameplayManager& owner, float damage) {}
void ZombieGroundFire::OnEnable() {}
void ZombieGroundFire::OnFrame() {}
