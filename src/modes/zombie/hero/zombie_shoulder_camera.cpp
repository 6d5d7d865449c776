#include "modes/zombie/hero/zombie_shoulder_camera.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieShoulderCamera::Follow(ZombieHero& hero, float heading, bool takeInput, float dt) {}
void ZombieShoulderCamera::Recoil(float degrees) {}
void ZombieShoulderCamera::Shake(float strength) {}
void ZombieShoulderCamera::Recenter() {}
void ZombieShoulderCamera::AlignWeapon(Vec3 origin, float dt) {}
