#include "modes/football/ai/football_defender_motion.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballDefenderMotion::Defend(FootballPlayer& d, Vec3 holder, float dt) {}
bool FootballDefenderMotion::RecoverDefensiveShape(FootballPlayer& d, Vec3 destination, Vec3 formation, Vec3 holder,
                                                   float dt) {
    return false;
}
bool FootballDefenderMotion::KeepDefensiveTarget(FootballPlayer& d, Vec3 holder, float dt) {
    return false;
}
void FootballDefenderMotion::ObserveDefensiveTarget(FootballPlayer& d, Vec3 destination, Vec3 holder, float dt) {}
Vec3 FootballDefenderMotion::ReserveMarkingLane(const FootballPlayer& d, Vec3 holder, Vec3 receiver,
                                                Vec3 wanted) const {
    return {};
}
Vec3 FootballDefenderMotion::SeparateDefensiveTarget(const FootballPlayer& d, Vec3 wanted, Vec3 holder) const {
    return {};
}
void FootballDefenderMotion::MoveDefender(FootballPlayer& defender, Vec3 destination, Vec3 holder, float dt) {}
void FootballDefenderMotion::MoveDefenderToward(FootballPlayer& d, Vec3 destination, float pace, Vec3 holder,
                                                float dt) {}
void FootballDefenderMotion::DefendGoal(FootballPlayer& keeper, Vec3 holder, float dt) {}
