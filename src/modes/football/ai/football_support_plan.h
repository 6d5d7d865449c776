#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Iran's support: the plan that gives each outfield player a slot round the anchor, and the reviews that look for
/// spots with more passing space.
class FootballSupportPlan {
public:
    explicit FootballSupportPlan(FootballGameplayManager& match) : m(match) {}

    /// Gives every free outfield teammate a slot round `anchor` (the holder, or where the ball will be received)
    /// and a spot near it, keeping a spot that is still good.
    void PlanSupport(Vec3 anchor, const FootballPlayer* holder);
    /// Whether p's present spot still serves the play round `anchor` with its offside `line`.
    bool CanKeepSupport(const FootballPlayer& p, Vec3 anchor, float line);
    /// The periodic review: moves supporters off each other's spots, and arrived ones to spots with more space.
    void RefreshSupport(Vec3 anchor);
    /// How open a pass from `anchor` to `candidate` would be: room from opponents, from the lane, from teammates.
    float PassingSpace(Vec3 anchor, Vec3 candidate, const FootballPlayer& mover) const;
    bool PassingLaneBlocked(Vec3 anchor, Vec3 outlet) const;
    /// The distance from `point` to the nearest other teammate or teammate's spot; 100 when there is none.
    float SupportRoom(Vec3 point, const FootballPlayer& mover) const;
    /// The legal spot nearest to `wanted` that keeps clear of teammates, or the roomiest one when none does.
    Vec3 FreeSupportPoint(const FootballPlayer& p, Vec3 anchor, Vec3 wanted, float line) const;
    /// Whether p must give way to a teammate whose spot is too near its own.
    bool ConflictingSupportSlot(const FootballPlayer& p) const;

private:
    struct Slot {
        float angle;  // degrees from the plan's forward
        float share;  // of the kick's range
    };

    Slot SlotShape(int k, int n) const;
    Vec3 SlotPoint(int k, int n, Vec3 anchor) const;
    void AssignSpot(FootballPlayer& supporter, Vec3 anchor, Vec3 slot, float line);
    void Review(FootballPlayer& p, Vec3 anchor, Vec3 slot, float line, bool roaming);

    FootballGameplayManager& m;
};
