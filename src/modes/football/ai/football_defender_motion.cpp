/*
 * Moves one opponent by one time step, from the job the match has given it to a step target and a
 * pace. An outfield player goes through a recovery run, then the target it is committed to, then a
 * look at its wanted spot, and the first stage that moves it ends the step. What carries over
 * between steps lives in the match: the committed target, the time until which it is trusted, and
 * the defender's clock. A newly seen spot waits until reaction and hold have run out, so defenders
 * lag behind the play.
 */
#include "modes/football/ai/football_defender_motion.h"

#include <algorithm>
#include <cmath>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr float anchorShift = 4;  // holder movement that makes a defender look again
constexpr float initialFormationSeconds = 3;
constexpr float arrivedRead = 0.35f;  // seconds a finished recovery run trusts its spot
constexpr float recoveringRead = 0.15f;
constexpr float settledRead = 0.2f;
constexpr float sprintMargin = 1.5f;  // seconds of sprint beyond the run's length
constexpr float shortestSprint = 2.5f;
constexpr float markingArrival = 0.22f;
constexpr float freeArrival = 0.45f;
constexpr float detourHold = 0.65f;  // seconds a detour is kept
constexpr float detourReached = 0.35f;
constexpr float detourThreshold = 0.2f;  // a step target this far off the destination is a detour
constexpr float detourPaceMargin = 0.5f;
constexpr float laneEnds = 0.5f;  // a reserved marking spot stays this far inside the lane
// Tried in this order: the wanted spot itself, then 1.1 m toward the holder, 1.1 m toward the
// receiver, and the same at 2.2 m.
constexpr float laneSlides[] = {0, -1.1f, 1.1f, -2.2f, 2.2f};
constexpr int rings = 3;
constexpr int ringPoints = 12;
constexpr float keeperDepthNear = 2.5f;  // how far the keeper comes off its line, at most, beyond the least
constexpr float keeperDepthLeast = 1.1f;
constexpr float keeperWatchDistance = 25;
constexpr float keeperFollow = 0.7f;      // of the way toward where the aim crosses the line
constexpr float keeperPostShare = 0.43f;  // of the goal's width either side
constexpr float shortestKeeperRead = 0.06f;

float Now() {
    return FootballGameplayManager::Now();
}

int IndexIn(const std::vector<PlayerHandle>& group, const FootballPlayer& player) {
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i].Get() == &player) return static_cast<int>(i);
    return -1;
}

}  // namespace

void FootballDefenderMotion::Defend(FootballPlayer& d, Vec3 holder, float dt) {
    if (d.Goalkeeper()) {
        DefendGoal(d, holder, dt);
        return;
    }
    const Vec3 formation = m.slots.DefensiveFormationAnchor(holder);
    const Vec3 wanted = m.rules.LegalDefenderPosition(WantedSpot(d, holder), holder);
    // Recovery comes first because it may replace the committed target, which the next two stages
    // then work with.
    if (RecoverDefensiveShape(d, wanted, formation, holder, dt)) return;
    if (KeepDefensiveTarget(d, holder, dt)) return;
    ObserveDefensiveTarget(d, wanted, holder, dt);
}

// The first group that holds the defender decides, so one listed as both presser and marker
// presses. A marker without a receiver goes to its home spot.
Vec3 FootballDefenderMotion::WantedSpot(const FootballPlayer& d, Vec3 holder) const {
    const FootballDifficulty& level = m.Level();
    const float goalZ = m.Goal().z;
    if (const int slot = IndexIn(m.pressers, d); slot >= 0) {
        // In front of the holder on the aim line; the others 1.4 m to the side.
        const Vec3 t = m.targetDirection;
        // With the aim along +z the side step points toward x = 0: a holder at x = 10 gets the
        // second presser at x = 8.6. Later pressers want that same spot and are parted only when
        // the target is chosen.
        const float aside = slot == 0 ? 0.0f : holder.x > 0 ? -1.4f : 1.4f;
        return holder + t * (level.holderSpacing + 1) + Vec3{t.z, 0, -t.x} * aside;
    }
    if (const int slot = IndexIn(m.backLine, d); slot >= 0) {
        // Centres the line on 0: four defenders get -1.5, -0.5, 0.5 and 1.5, which at 8 m apart is
        // -12, -4, 4 and 12 before the shift with the holder.
        const float centred = static_cast<float>(slot) - static_cast<float>(m.backLine.size() - 1) / 2;
        // Depth is halfway between holder and goal, kept 4 to 17 m in front of the goal: with the
        // goal at z = 50 a holder at z = 0 gives 25, raised to 33, and one at z = 40 gives 45.
        return {Clamp(0.45f * holder.x + centred * 8, -14, 14), 0,
                Clamp((holder.z + goalZ) / 2, goalZ - 17, goalZ - 4)};
    }
    if (const int slot = IndexIn(m.wideLine, d); slot >= 0) return m.slots.WideCoverSlot(holder, slot);
    if (const int slot = IndexIn(m.midfieldLine, d); slot >= 0) return m.slots.MidfieldSlot(holder, slot);
    if (const FootballPlayer* marked = Marked(d)) return m.slots.MarkLanePoint(holder, marked->GetNode().Position());
    return d.Home;
}

const FootballPlayer* FootballDefenderMotion::Marked(const FootballPlayer& d) const {
    for (const auto& [defender, target] : m.marks)
        if (defender.Get() == &d) return target.Get();
    return nullptr;
}

void FootballDefenderMotion::DefendGoal(FootballPlayer& keeper, Vec3 holder, float dt) {
    const PlayerHandle handle(keeper);
    const float* readUntil = m.defensiveReads.Find(handle);
    const Vec3* committed = m.defensiveTargets.Find(handle);
    Vec3 target;
    if (readUntil && *readUntil > Now() && committed) {
        target = *committed;
    } else {
        // Stand between the ball and where the aim crosses the line, further out as the holder closes in.
        const Vec3 aim = m.targetDirection;
        const float goalZ = m.Goal().z;
        // For an aim almost along the goal line or away from it the division would give a useless
        // crossing, so the holder's own x is used. A holder at x = 10, 20 m before the line,
        // aiming along (-0.6, 0, 0.8), crosses at 10 - 15 = -5, and 0.7 of the way there is x =
        // -0.5.
        const float crossing = aim.z > 0.1f ? holder.x + (goalZ - holder.z) / aim.z * aim.x : holder.x;
        const float post = keeperPostShare * m.goalWidth;
        const float x = Clamp(holder.x + keeperFollow * (crossing - holder.x), -post, post);
        // Zero from 25 m away and 1 on the goal: at 5 m it is 0.8, so the keeper stands 1.1 + 2.5
        // * 0.8 = 3.1 m off the line.
        const float closing = Clamp01(1 - Distance(holder, m.Goal()) / keeperWatchDistance);
        target = {x, 0, goalZ - (keeperDepthLeast + keeperDepthNear * closing)};
        m.defensiveTargets[handle] = target;
        m.defensiveReads[handle] = Now() + std::max(m.rules.KeeperReaction(), shortestKeeperRead);
    }
    keeper.MoveFacing(target, m.rules.DefenderPace(keeper), holder, dt);
}

bool FootballDefenderMotion::RecoverDefensiveShape(FootballPlayer& d, Vec3 destination, Vec3 formation, Vec3 holder,
                                                   float dt) {
    FootballDefenderTiming& r = m.rules.DefenderClock(d);
    const Vec3 at = d.GetNode().Position();
    const float now = Now();
    // The goal lies at larger z. The defender is less than 1 m goalward of the holder or the
    // formation spot, whichever is further from goal, and has over 2 m to drop back.
    const bool bypassed = at.z < std::min(formation.z, holder.z) + 1 && destination.z > at.z + 2;
    const bool anchorMoved = !r.hasTarget || Distance(holder, r.assignmentAnchor) > anchorShift;
    const bool targetMoved = !r.hasTarget || Distance(destination, r.primaryTarget) > m.defensiveRecoveryDistance;
    const bool deep = at.z < holder.z + std::min(0.25f * m.Range(), 7.0f) && destination.z > at.z + 3;
    const bool far = Distance(at, destination) > m.defensiveRecoveryDistance;

    if (!r.recovering) {
        // Distance alone does not start a run: the target must have moved since the last choice,
        // and the holder too, unless a deep defender is still inside the formation window. A
        // bypassed defender needs only the holder to have moved.
        const bool start = (far && targetMoved && (anchorMoved || (deep && now < r.initialFormationUntil))) ||
                           (bypassed && anchorMoved);
        if (!start) return false;
        if (anchorMoved) r.initialFormationUntil = now + initialFormationSeconds;
        r.recovering = true;
        r.hasTarget = true;
        AimRecovery(d, destination, holder);
        r.arrived = false;
        r.pending = false;
        r.holdUntil = 0;
    } else if (anchorMoved && Distance(holder, r.assignmentAnchor) > anchorShift) {
        AimRecovery(d, destination, holder);  // the play has moved on since the run was aimed
    }

    const PlayerHandle handle(d);
    const Vec3 goal = m.rules.LegalDefenderPosition(r.recoveryTarget, holder);
    m.defensiveTargets[handle] = goal;
    if (Distance(at, goal) <= m.defensiveRecoveryArrival) {
        r.recovering = false;
        r.arrived = false;
        // Returning false with a fresh read time hands the finished run to KeepDefensiveTarget in
        // the same step, which settles the defender here instead of choosing another spot at once.
        m.defensiveReads[handle] = now + arrivedRead;
        return false;
    }
    r.arrived = false;
    r.pending = false;
    r.holdUntil = 0;
    m.defensiveReads[handle] = now + recoveringRead;
    const float pace = now < r.recoverySprintUntil ? m.rules.DefensiveRecoverySpeed() : m.rules.MarkingPace(d, goal);
    MoveDefenderToward(d, goal, pace, holder, dt);
    KeepOutsideSetPiece(d, holder);
    return true;
}

void FootballDefenderMotion::AimRecovery(FootballPlayer& d, Vec3 destination, Vec3 holder) {
    FootballDefenderTiming& r = m.rules.DefenderClock(d);
    r.primaryTarget = destination;
    r.assignmentAnchor = holder;
    r.recoveryTarget = ReservedOrSeparated(d, holder, destination);
    r.trafficUntil = 0;
    const float run = Distance(d.GetNode().Position(), r.recoveryTarget) / m.rules.DefensiveRecoverySpeed();
    r.recoverySprintUntil = Now() + std::max(run + sprintMargin, shortestSprint);
}

Vec3 FootballDefenderMotion::ReservedOrSeparated(const FootballPlayer& d, Vec3 holder, Vec3 wanted) const {
    if (const FootballPlayer* marked = Marked(d))
        return ReserveMarkingLane(d, holder, marked->GetNode().Position(), wanted);
    return SeparateDefensiveTarget(d, wanted, holder);
}

bool FootballDefenderMotion::KeepDefensiveTarget(FootballPlayer& d, Vec3 holder, float dt) {
    const PlayerHandle handle(d);
    Vec3* committed = m.defensiveTargets.Find(handle);
    if (!committed) return false;
    FootballDefenderTiming& r = m.rules.DefenderClock(d);
    const float now = Now();

    if (r.pending) {
        // Both the hold at the old spot and the reaction to the new one must be over: with a hold
        // until 12.0 and a reaction at 11.4 the switch comes at 12.0. Before that the defender
        // still heads for the old target.
        if (now >= std::max(r.holdUntil, r.reactAt)) {
            // A marker reacts to where its receiver is now, not where it was when it first looked.
            const FootballPlayer* marked = Marked(d);
            if (marked && marked->Available()) {
                const Vec3 receiver = marked->GetNode().Position();
                r.primaryTarget = m.slots.MarkLanePoint(holder, receiver);
                r.observed = ReserveMarkingLane(d, holder, receiver, r.primaryTarget);
            }
            *committed = r.observed;
            r.arrived = false;
            r.pending = false;
            r.trafficUntil = 0;
            m.defensiveReads[handle] = now + settledRead;
        }
    } else {
        const float* readUntil = m.defensiveReads.Find(handle);
        if (now >= r.holdUntil && !(readUntil && *readUntil > now)) return false;
    }
    MoveDefender(d, m.rules.LegalDefenderPosition(*committed, holder), holder, dt);
    return true;
}

void FootballDefenderMotion::ObserveDefensiveTarget(FootballPlayer& d, Vec3 destination, Vec3 holder, float dt) {
    const PlayerHandle handle(d);
    // A defender seen for the first time commits to where it stands, so it has a target during its
    // first reaction and the lookup at the end finds an entry.
    if (!m.defensiveTargets.Contains(handle)) m.defensiveTargets[handle] = d.GetNode().Position();
    FootballDefenderTiming& r = m.rules.DefenderClock(d);
    const float now = Now();

    // A small change is not worth a reaction, so the target is trusted for another 0.2 s.
    // primaryTarget stays as it was, which lets small changes add up until they pass the
    // threshold.
    if (r.hasTarget && Distance(r.primaryTarget, destination) <= m.defenderTargetChange) {
        m.defensiveReads[handle] = now + settledRead;
    } else {
        // Storing the new anchor below hides this shift from the next step's test, so the window
        // keeps the chance of a recovery run open for 3 s.
        if (!r.hasTarget || Distance(holder, r.assignmentAnchor) > anchorShift)
            r.initialFormationUntil = now + initialFormationSeconds;
        r.observed = ReservedOrSeparated(d, holder, destination);
        r.pending = true;
        r.primaryTarget = destination;
        r.assignmentAnchor = holder;
        r.hasTarget = true;
        float reaction = m.rules.RandomSeconds(m.Level().markReactionTime) / m.Level().defenceStrength;
        if (m.exemptRestart) reaction = std::max(reaction, m.setPieceReactionDelay);
        r.reactAt = now + reaction;
    }
    MoveDefender(d, m.rules.LegalDefenderPosition(*m.defensiveTargets.Find(handle), holder), holder, dt);
}

// Compares committed targets, not positions; a spot still pending does not count until its
// defender commits to it. The defender's own entry is skipped, or its old target would bar it from
// staying.
bool FootballDefenderMotion::TargetTaken(const FootballPlayer& d, Vec3 point, bool countKeeper) const {
    for (const auto& [other, target] : m.defensiveTargets) {
        const FootballPlayer* p = other.Get();
        if (!p || p == &d || !p->Available() || (!countKeeper && p->Goalkeeper())) continue;
        if (Distance(target, point) < m.defenderSpacing) return true;
    }
    return false;
}

// Slides the spot along the line from holder to receiver until it is clear of other targets, the
// goalkeeper's included. With the receiver 10 m away it must lie 0.5 to 9.5 m along. If no slide
// fits, as on a lane under 1 m, the wanted spot comes back as it was, and callers make it legal
// before moving.
Vec3 FootballDefenderMotion::ReserveMarkingLane(const FootballPlayer& d, Vec3 holder, Vec3 receiver,
                                                Vec3 wanted) const {
    const Vec3 n = Normalized(Flattened(receiver - holder));
    const float lane = Distance(receiver, holder);
    for (const float slide : laneSlides) {
        const Vec3 candidate = m.rules.LegalDefenderPosition(wanted + n * slide, holder);
        const float along = Dot(n, candidate - holder);
        if (along >= laneEnds && along <= lane - laneEnds && !TargetTaken(d, candidate, true)) return candidate;
    }
    return wanted;
}

Vec3 FootballDefenderMotion::SeparateDefensiveTarget(const FootballPlayer& d, Vec3 wanted, Vec3 holder) const {
    const Vec3 spot = m.rules.LegalDefenderPosition(wanted, holder);
    if (!TargetTaken(d, spot, false)) return spot;
    // Each defender starts its search at an angle of its own, so that two do not step the same way.
    const float offset = static_cast<float>(d.GetNode().Id() % 30);
    // Up to 36 spots, nearest ring first: with a spacing of 3 m the rings lie 3, 6 and 9 m out. If
    // all are taken, the defender shares its first spot.
    for (int ring = 1; ring <= rings; ++ring) {
        for (int k = 0; k < ringPoints; ++k) {
            const Vec3 out = DirectionOfYaw(static_cast<float>(k) * 30 + offset);
            const Vec3 candidate =
                m.rules.LegalDefenderPosition(spot + out * m.defenderSpacing * static_cast<float>(ring), holder);
            if (!TargetTaken(d, candidate, false)) return candidate;
        }
    }
    return spot;
}

void FootballDefenderMotion::MoveDefender(FootballPlayer& defender, Vec3 destination, Vec3 holder, float dt) {
    const float arrival = Marked(defender) ? markingArrival : freeArrival;
    if (Distance(defender.GetNode().Position(), destination) <= arrival) {
        defender.Rest();
        defender.Face(holder, dt);
        FootballDefenderTiming& r = m.rules.DefenderClock(defender);
        // The hold is drawn once per arrival; drawing it on each step would keep pushing its end
        // ahead.
        if (!r.arrived) {
            r.arrived = true;
            r.holdUntil = Now() + m.rules.RandomSeconds(m.Level().defenderHoldTime);
        }
    } else {
        MoveDefenderToward(defender, destination, m.rules.MarkingPace(defender, destination), holder, dt);
    }
    KeepOutsideSetPiece(defender, holder);
}

void FootballDefenderMotion::MoveDefenderToward(FootballPlayer& d, Vec3 destination, float pace, Vec3 holder,
                                                float dt) {
    FootballDefenderTiming& r = m.rules.DefenderClock(d);
    const float now = Now();
    Vec3 step;
    // A detour is kept for up to 0.65 s or until it is reached, because a new choice on each step
    // could make the defender swing from side to side.
    if (now < r.trafficUntil && Distance(d.GetNode().Position(), r.trafficTarget) > detourReached) {
        step = r.trafficTarget;
    } else {
        step = m.rules.AvoidTeamTraffic(d, destination, holder);
        if (Distance(step, destination) > detourThreshold) {
            r.trafficTarget = step;
            r.trafficUntil = now + detourHold;
        } else {
            r.trafficUntil = 0;
            step = destination;
        }
    }
    // Slows a sprinting defender on a detour: with a pace of 7 and a marking pace of 5 it runs at
    // 5.5.
    if (Distance(step, destination) > detourThreshold)
        pace = std::min(pace, m.rules.MarkingPace(d, destination) + detourPaceMargin);
    d.MoveToPosition(step, pace, dt);
}

void FootballDefenderMotion::KeepOutsideSetPiece(FootballPlayer& d, Vec3 holder) const {
    // Corrects the position itself after the step, since a legal target does not stop the way
    // there from cutting through the forbidden distance.
    if (m.exemptRestart) d.GetNode().SetPosition(m.rules.LegalDefenderPosition(d.GetNode().Position(), holder));
}
