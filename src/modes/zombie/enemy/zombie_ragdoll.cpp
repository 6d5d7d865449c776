#include "modes/zombie/enemy/zombie_ragdoll.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieRagdoll::Throw(Vec3 point, Vec3 direction, bool knife, bool explosive, bool missile) {}
void ZombieRagdoll::OnWake() {}
void ZombieRagdoll::OnLateFrame() {}
