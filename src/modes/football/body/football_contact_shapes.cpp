#include "modes/football/body/football_contact_shapes.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballContactShapes::Build(Node& root, float torsoRadius, float legRadius, bool goalkeeper) {}
float FootballContactShapes::TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after,
                                           float ballRadius) const {
    return 0;
}
float FootballContactShapes::SphereContact(Vec3 offset, Vec3 velocity, float radius) {
    return 0;
}
