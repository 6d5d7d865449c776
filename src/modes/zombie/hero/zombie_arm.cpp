#include "modes/zombie/hero/zombie_arm.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

ZombieArm::ZombieArm(Animator& /*animator*/, bool /*right*/) {}
void ZombieArm::SolvePositions(Vec3 point, Vec3 pole, Vec3& joint, Vec3& wristPoint) const {}
Vec3 ZombieArm::ForearmTowards(Vec3 point, Vec3 pole) const {
    return {};
}
void ZombieArm::ReachFor(Vec3 point, Quat rotation, Vec3 pole, float weight) const {}
