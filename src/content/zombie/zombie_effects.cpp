#include "content/zombie/zombie_effects.h"

#include "engine/particles/particle_system.h"

// Placeholder bodies, so that the mode links while its effects are made.
#pragma clang diagnostic ignored "-Wunused-parameter"

void RegisterZombieTemplates(PrefabsSO& prefabs) {}
Handle<ParticleSystem> AddZombieMuzzleFlash(Node& muzzle) {
    return {};
}
void AddZombieWickFlame(Node& bottleNeck) {}
void BuildZombieBottle(Node& root) {}
void BuildZombieBottleBurst(Node& root) {}
void BuildZombieBurnEffect(Node& root) {}
ZombieSight AddZombieSight(Node& parent) {
    return {};
}
