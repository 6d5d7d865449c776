#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// The rules that the rest of the positioning shares: paces and reactions by difficulty and upgrades, the clocks,
/// the offside line, legal spots, teammates' traffic, where a player meets the ball, and who goes for it.
class FootballAiRules {
public:
    explicit FootballAiRules(FootballGameplayManager& match) : m(match) {}

    float UpgradeProgress() const;
    float ProgressValue(Vec2 limits) const;
    float DefensiveReaction() const;
    float KeeperReaction() const;
    float BallAwarenessDistance() const;
    float KeeperRushRange() const;
    float DefenderPace(const FootballPlayer& p) const;
    float DefensiveRecoverySpeed() const;
    float MarkingPace(const FootballPlayer& d, Vec3 destination) const;
    /// Uniform between the ends, each at least 0.05.
    float RandomSeconds(Vec2 range) const;
    float OffsideLine(float ballZ) const;
    Vec3 LegalDefenderPosition(Vec3 destination, Vec3 holder) const;
    /// The distance defenders keep from the holder: the set piece's, or the open play's.
    float ExclusionDistance() const;
    Vec3 LegalSupport(Vec3 anchor, Vec3 point, float line) const;
    Vec3 ClearSupport(Vec3 anchor, Vec3 target) const;
    bool InGoalSupportZone(Vec3 anchor) const;
    Vec3 AvoidTeamTraffic(const FootballPlayer& p, Vec3 destination, Vec3 anchor) const;
    Vec3 InterceptPoint(const FootballPlayer& p, bool readCurve, float& bestCost) const;
    PlayerHandle PickRunner(bool home) const;
    static PlayerHandle Closest(const std::vector<PlayerHandle>& group, Vec3 point);
    FootballSupportTiming& SupportClock(const FootballPlayer& p);
    FootballDefenderTiming& DefenderClock(const FootballPlayer& p);
    void ResetSupportTiming(const FootballPlayer& p);

private:
    FootballGameplayManager& m;
};
