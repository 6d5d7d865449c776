#include "modes/football/ai/football_support_run.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballSupportRun::MoveInPossession(float dt) {}
void FootballSupportRun::MoveSupport(FootballPlayer& p, Vec3 anchor, float dt) {}
float FootballSupportRun::SupportPace(const FootballPlayer& p, Vec3 anchor) const {
    return 0;
}
