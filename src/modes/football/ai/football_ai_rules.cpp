#include "modes/football/ai/football_ai_rules.h"

#include "modes/football/match/football_gameplay_manager.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

float FootballAiRules::UpgradeProgress() const {
    return 0;
}
float FootballAiRules::ProgressValue(Vec2 limits) const {
    return 0;
}
float FootballAiRules::DefensiveReaction() const {
    return 0;
}
float FootballAiRules::KeeperReaction() const {
    return 0;
}
float FootballAiRules::BallAwarenessDistance() const {
    return 0;
}
float FootballAiRules::KeeperRushRange() const {
    return 0;
}
float FootballAiRules::DefenderPace(const FootballPlayer& p) const {
    return 0;
}
float FootballAiRules::DefensiveRecoverySpeed() const {
    return 0;
}
float FootballAiRules::MarkingPace(const FootballPlayer& d, Vec3 destination) const {
    return 0;
}
float FootballAiRules::RandomSeconds(Vec2 range) const {
    return 0;
}
float FootballAiRules::OffsideLine(float ballZ) const {
    return 0;
}
Vec3 FootballAiRules::LegalDefenderPosition(Vec3 destination, Vec3 holder) const {
    return {};
}
float FootballAiRules::ExclusionDistance() const {
    return 0;
}
Vec3 FootballAiRules::LegalSupport(Vec3 anchor, Vec3 point, float line) const {
    return {};
}
Vec3 FootballAiRules::ClearSupport(Vec3 anchor, Vec3 target) const {
    return {};
}
bool FootballAiRules::InGoalSupportZone(Vec3 anchor) const {
    return false;
}
Vec3 FootballAiRules::AvoidTeamTraffic(const FootballPlayer& p, Vec3 destination, Vec3 anchor) const {
    return {};
}
Vec3 FootballAiRules::InterceptPoint(const FootballPlayer& p, bool readCurve, float& bestCost) const {
    return {};
}
PlayerHandle FootballAiRules::PickRunner(bool home) const {
    return {};
}
PlayerHandle FootballAiRules::Closest(const std::vector<PlayerHandle>& group, Vec3 point) {
    return {};
}
FootballSupportTiming& FootballAiRules::SupportClock(const FootballPlayer& p) {
    return m.supportTiming[PlayerHandle(const_cast<FootballPlayer&>(p))];
}
FootballDefenderTiming& FootballAiRules::DefenderClock(const FootballPlayer& p) {
    return m.defenderTiming[PlayerHandle(const_cast<FootballPlayer&>(p))];
}
void FootballAiRules::ResetSupportTiming(const FootballPlayer& p) {}
