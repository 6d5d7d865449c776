/*
 * Passes one colour to several particle systems, and the ground, which must have woken first, to a
 * colliding one.
 */
#include "foundation/effects/particle_setup.h"

void ParticleColorManager::Initialize(Color color) {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system) system->startColor = color;
    }
}

void ParticleSetCollision::OnWake() {
    if (GroundCollisionInstance::Instance)
        particleSystem->collisionPlane = GroundCollisionInstance::Instance->GetGround();
}
