#include "modes/football/ai/football_defence_assignments.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballDefenceAssignments::SetRoundDefence() {}
void FootballDefenceAssignments::PlaceRestartOutlet(FootballPlayer& receiver, Vec3 direction) {}
void FootballDefenceAssignments::PlaceMidfieldScreen(Vec3 holder) {}
void FootballDefenceAssignments::PrepareRestartDefence(Vec3 holder) {}
void FootballDefenceAssignments::SetDefensiveShape() {}
bool FootballDefenceAssignments::ThreateningOutlet(const FootballPlayer* p, Vec3 holder) const {
    return false;
}
float FootballDefenceAssignments::OutletThreat(const FootballPlayer& p, Vec3 holder) const {
    return 0;
}
void FootballDefenceAssignments::RefreshMidfieldAssignments(Vec3 holder) {}
void FootballDefenceAssignments::RefreshWideAssignments(Vec3 holder, bool place) {}
bool FootballDefenceAssignments::IsMidfieldGuard(const FootballPlayer& player) const {
    return false;
}
