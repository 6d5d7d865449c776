#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Iran's support: the plan that gives each outfield player a slot round the anchor, and the reviews that look for
/// spots with more passing space.
class FootballSupportPlan {
public:
    explicit FootballSupportPlan(FootballGameplayManager& match) : m(match) {}

    void PlanSupport(Vec3 anchor, const FootballPlayer* holder);
    bool CanKeepSupport(const FootballPlayer& p, Vec3 anchor, float line);
    void RefreshSupport(Vec3 anchor);
    float PassingSpace(Vec3 anchor, Vec3 candidate, const FootballPlayer& mover) const;
    bool PassingLaneBlocked(Vec3 anchor, Vec3 outlet) const;
    float SupportRoom(Vec3 point, const FootballPlayer& mover) const;
    Vec3 FreeSupportPoint(const FootballPlayer& p, Vec3 anchor, Vec3 wanted, float line) const;
    bool ConflictingSupportSlot(const FootballPlayer& p) const;

private:
    FootballGameplayManager& m;
};
