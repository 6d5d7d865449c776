#include "modes/football/ai/football_support_plan.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballSupportPlan::PlanSupport(Vec3 anchor, const FootballPlayer* holder) {}
bool FootballSupportPlan::CanKeepSupport(const FootballPlayer& p, Vec3 anchor, float line) {
    return false;
}
void FootballSupportPlan::RefreshSupport(Vec3 anchor) {}
float FootballSupportPlan::PassingSpace(Vec3 anchor, Vec3 candidate, const FootballPlayer& mover) const {
    return 0;
}
bool FootballSupportPlan::PassingLaneBlocked(Vec3 anchor, Vec3 outlet) const {
    return false;
}
float FootballSupportPlan::SupportRoom(Vec3 point, const FootballPlayer& mover) const {
    return 0;
}
Vec3 FootballSupportPlan::FreeSupportPoint(const FootballPlayer& p, Vec3 anchor, Vec3 wanted, float line) const {
    return {};
}
bool FootballSupportPlan::ConflictingSupportSlot(const FootballPlayer& p) const {
    return false;
}
