#include "modes/football/body/football_ragdoll.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballRagdoll::Fall(FootballPlayer& player, Vec3 point, float impulse, float radius) {}
void FootballRagdoll::Recover(FootballPlayer& player) {}
void FootballRagdoll::SyncPose() {}
void FootballRagdoll::Build(FootballPlayer& player) {}
