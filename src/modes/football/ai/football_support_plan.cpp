/*
 * Gives the ball holder's teammates their support spots and revises those spots as play moves on.
 * PlanSupport makes a full deal: it fills slots around an anchor, each with the closest teammate
 * left, who may keep an old spot that still serves. RefreshSupport then goes over the same slots
 * at intervals, parts spots that have come too close and, by each supporter's clock, looks for a
 * better one when the lane is blocked or a change is due. Spots live in each player's
 * SupportTarget, which the search for the next player reads, so the order of the deal matters.
 */
#include "modes/football/ai/football_support_plan.h"

#include <algorithm>
#include <cmath>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

Vec3 At(const FootballPlayer& p) {
    return p.GetNode().Position();
}

bool Is(const PlayerHandle& handle, const FootballPlayer& p) {
    return handle.Get() == &p;
}

/// The fractional part, the amount above the floor.
float Fraction(float value) {
    return value - std::floor(value);
}

/// `v` turned about the vertical by `degrees`; positive turns +z toward +x.
Vec3 Turn(Vec3 v, float degrees) {
    const float c = std::cos(degrees * degToRad), s = std::sin(degrees * degToRad);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

}  // namespace

FootballSupportPlan::Slot FootballSupportPlan::SlotShape(int k, int n) const {
    const float share = m.supportRangeFraction;
    if (!m.exemptRestart) {
        // Open play fans out by k: -52, 0 and 52 degrees, then -100, -33.3, 33.3 and 100 closer
        // in, then from 145 degrees on in steps of 35, behind the anchor.
        if (k < 3) return {-52.0f + 52.0f * static_cast<float>(k), share};
        if (k < 7) return {-100.0f + 66.6667f * static_cast<float>(k - 3), 0.78f * share};
        return {-100.0f + 35.0f * static_cast<float>(k), 0.43f};
    }
    const bool corner = m.restartChoice == FootballRestartKind::Corner;
    // A restart uses two rows, the front one taking the odd player: five supporters give three at
    // -65, 0 and 65 degrees (-32, 0 and 32 at a corner) and two at -45 and 45 (-25 and 25). A row
    // of one stands at 0, which also avoids dividing by zero.
    const int first = (n + 1) / 2, second = n - first;
    if (k < first) {
        const float h = corner ? 32.0f : 65.0f;
        const float angle = n <= 2 ? 0.0f : -h + 2 * h * Clamp01(static_cast<float>(k) / static_cast<float>(first - 1));
        return {angle, std::min(share + 0.06f, 0.86f)};
    }
    const float h = corner ? 25.0f : 45.0f;
    const float angle =
        second > 1 ? -h + 2 * h * Clamp01(static_cast<float>(k - first) / static_cast<float>(second - 1)) : 0.0f;
    return {angle, 0.65f * share};
}

Vec3 FootballSupportPlan::SlotPoint(int k, int n, Vec3 anchor) const {
    const float range = m.Range();
    if (!m.exemptRestart && m.rules.InGoalSupportZone(anchor)) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const float goalLine = m.pitch.y / 2;
        if (k <= 3) {
            const int pairIndex = k / 2;  // the first two supporters, then the next two
            const auto pair = static_cast<float>(pairIndex);
            // From wide, x moves three quarters of the way to 3 m either side of the middle: an
            // anchor at x = 20 gives 2.75 and 7.25. Both pairs then share these x values, and the
            // 3 m step in z keeps them apart.
            const float x = std::abs(anchor.x) > m.goalWidth ? anchor.x + 0.75f * (3 * side - anchor.x)
                                                             : side * (pair * 1.2f + std::max(0.4f * range, 6.0f));
            return {x, 0, std::min(goalLine - 2, anchor.z + 4 - 3 * pair)};
        }
        return {anchor.x + side * 0.4f * range, 0,
                std::min(goalLine - 2, anchor.z - 3 - 1.5f * static_cast<float>(k - 4))};
    }
    const Slot shape = SlotShape(k, n);
    const Vec3 ahead = m.exemptRestart ? m.restartForward : axis::forward;
    return anchor + Turn(ahead, shape.angle) * (range * shape.share);
}

void FootballSupportPlan::PlanSupport(Vec3 anchor, const FootballPlayer* holder) {
    m.supportAnchor = anchor;
    m.unassigned.clear();
    m.supportSlots.Clear();
    for (const PlayerHandle& p : m.players)
        if (p && p->Friendly() && !p->Goalkeeper() && p->Available() && p.Get() != holder && p != m.homeRunner)
            m.unassigned.push_back(p);
    // Taken before the loop, because the list shrinks there while SlotShape needs the full number.
    const int n = static_cast<int>(m.unassigned.size());
    const float line = m.rules.OffsideLine(anchor.z) - m.offsideBuffer;

    for (int k = 0; !m.unassigned.empty(); ++k) {
        const Vec3 slot = m.rules.LegalSupport(anchor, SlotPoint(k, n, anchor), line);
        // The deal is greedy: slot 0 gets the closest player of all, the last slot whoever is
        // left.
        const PlayerHandle supporter = FootballAiRules::Closest(m.unassigned, slot);
        if (!supporter) break;
        m.supportSlots[supporter] = slot;
        AssignSpot(*supporter, anchor, slot, line);
        std::erase(m.unassigned, supporter);
    }
    m.nextSupport = FootballGameplayManager::Now();
}

void FootballSupportPlan::AssignSpot(FootballPlayer& supporter, Vec3 anchor, Vec3 slot, float line) {
    if (!CanKeepSupport(supporter, anchor, line)) {
        supporter.SupportTarget = FreeSupportPoint(supporter, anchor, slot, line);
        m.rules.ResetSupportTiming(supporter);
        return;
    }
    const Vec3 free = FreeSupportPoint(supporter, anchor, supporter.SupportTarget, line);
    if (Distance(free, supporter.SupportTarget) > 0.1f) {
        supporter.SupportTarget = free;
        m.rules.ResetSupportTiming(supporter);
    } else if (m.State() == FootballPhase::Possession) {
        FootballSupportTiming& clock = m.rules.SupportClock(supporter);
        const float now = FootballGameplayManager::Now();
        // Keeping a spot can lengthen the hold but not shorten it: a draw of 2 s holds for at
        // least 1.2 s from now, and roaming waits at least 0.5 s more.
        clock.holdUntil = std::max(clock.holdUntil, now + 0.6f * m.rules.RandomSeconds(m.Level().supportHoldTime));
        clock.blockedSince = -1;
        clock.roamAt = std::max(clock.roamAt, clock.holdUntil + 0.5f);
    }
}

bool FootballSupportPlan::CanKeepSupport(const FootballPlayer& p, Vec3 anchor, float line) {
    if (!m.supportTiming.Contains(PlayerHandle(const_cast<FootballPlayer&>(p)))) return false;
    const Vec3 spot = p.SupportTarget;
    const float range = m.Range();
    // The old spot must still be almost legal for the new anchor. With a range of 20 it must also
    // be within 18 m and, outside the goal zone, at least 2.4 m ahead.
    if (Distance(spot, m.rules.LegalSupport(anchor, spot, line)) > 0.6f) return false;
    if (!m.rules.InGoalSupportZone(anchor) && spot.z < anchor.z + 0.12f * range) return false;
    return Distance(spot, anchor) <= 0.9f * range;
}

void FootballSupportPlan::RefreshSupport(Vec3 anchor) {
    const float now = FootballGameplayManager::Now();
    if (now < m.nextSupport) return;
    m.nextSupport = now + std::max(m.supportRefresh, 0.1f);
    const float line = m.rules.OffsideLine(anchor.z) - m.offsideBuffer;
    const bool aiming = m.holding || m.State() == FootballPhase::Windup;

    for (auto& [mover, slot] : m.supportSlots) {
        if (!mover || !mover->Available() || mover == m.owner || mover == m.homeRunner) continue;
        FootballPlayer& p = *mover;
        const bool aimedAt = mover == m.heldPassOption;
        // Clashing spots are parted at once, without waiting for arrival or hold, but the player
        // being aimed at stays put so that the pass still fits.
        if (ConflictingSupportSlot(p) && !aimedAt) {
            p.SupportTarget = FreeSupportPoint(p, anchor, p.SupportTarget, line);
            m.rules.ResetSupportTiming(p);
        }
        FootballSupportTiming& clock = m.rules.SupportClock(p);
        if (!clock.arrived || now < clock.nextReview || (aiming && aimedAt)) continue;

        const bool blocked = PassingLaneBlocked(anchor, At(p));
        const bool roaming = clock.roamAt <= now;
        if (!blocked) {
            clock.blockedSince = -1;
        } else if (clock.blockedSince < 0) {
            clock.blockedSince = now;
            clock.blockedWait = m.rules.RandomSeconds(m.Level().blockedLaneDelay);
        }
        // The blocked time is tracked before this test, so the wait already counts during the
        // hold.
        if (now < clock.holdUntil) continue;
        if (!roaming && !(blocked && now - clock.blockedSince >= clock.blockedWait)) continue;
        Review(p, anchor, slot, line, roaming);
    }
}

void FootballSupportPlan::Review(FootballPlayer& p, Vec3 anchor, Vec3 slot, float line, bool roaming) {
    FootballSupportTiming& clock = m.rules.SupportClock(p);
    const float range = m.Range();
    const Vec3 spot = p.SupportTarget;
    const Vec3 current = m.rules.LegalSupport(anchor, spot, line);
    const float base = PassingSpace(anchor, current, p);
    float best = base;
    Vec3 bestPoint = current;

    // Each supporter starts its circle at an angle of its own, and turns it a little with every fruitless search.
    const float start =
        360.0f *
        Clamp01(Fraction(static_cast<float>(p.GetNode().Id()) * 0.618f + static_cast<float>(clock.searches) * 0.137f));
    // Three rounds of 16 directions: near and far around the present spot, then far around the
    // slot. With a range of 20 and a run width of 5 the radii are 3.6 and 7.2 m. A fruitless
    // search turns the start by 0.137 of a circle, about 49 degrees, which lands 4.3 degrees off
    // the old 22.5 degree steps.
    for (int i = 0; i < 48; ++i) {
        const float angle = static_cast<float>(i % 16) * 22.5f + start;
        const float radius =
            i < 16 ? std::min(m.supportRunWidth, 0.18f * range) : std::min(2 * m.supportRunWidth, 0.36f * range);
        const Vec3 centre = i < 32 ? spot : slot;
        const Vec3 candidate = m.rules.LegalSupport(anchor, centre + DirectionOfYaw(angle) * radius, line);
        if (SupportRoom(candidate, p) < m.teammateSpacing || Distance(candidate, spot) <= 1.5f) continue;
        const float score = PassingSpace(anchor, candidate, p) - 0.07f * Distance(candidate, spot);
        // A roaming player with nothing better so far takes a spot scoring up to 1.2 less if its
        // lane is open. best is left alone then, so a later candidate that beats it still wins.
        if (score > best) {
            best = score;
            bestPoint = candidate;
        } else if (roaming && SqrLength(bestPoint - spot) < 1e-10f && score >= base - 1.2f &&
                   !PassingLaneBlocked(anchor, candidate)) {
            bestPoint = candidate;
        }
    }

    // After two fruitless searches a gain of 0.2 is enough, so a supporter who is stuck moves more
    // easily.
    const float gain = clock.searches > 1 ? 0.2f : m.supportSpaceGain;
    if ((roaming || best > base + gain) && Distance(bestPoint, spot) > 1) {
        p.SupportTarget = bestPoint;
        m.rules.ResetSupportTiming(p);
        return;
    }
    clock.searches += 1;
    clock.nextReview = FootballGameplayManager::Now() + 0.5f * m.rules.RandomSeconds(m.Level().blockedLaneDelay);
}

float FootballSupportPlan::PassingSpace(Vec3 anchor, Vec3 candidate, const FootballPlayer& mover) const {
    // These starting values are also caps: room beyond 8 m from opponents, 8 m beside the lane or
    // 6 m from teammates adds nothing, and the top score is 8 + 12 + 2.7 = 22.7.
    float opponent = 8, lane = 8, mate = 6;
    const Vec3 pass = candidate - anchor;
    for (const PlayerHandle& q : m.players) {
        if (!q || !q->Available() || Is(q, mover) || q == m.owner) continue;
        if (q->Friendly()) {
            mate = std::min(mate, Distance(candidate, q->SupportTarget));
            continue;
        }
        const Vec3 at = At(*q);
        opponent = std::min(opponent, Distance(at, candidate));
        const float t = Clamp01(Dot(at - anchor, pass) / std::max(SqrLength(pass), 0.01f));
        // Opponents right beside the passer or the receiver do not count toward the lane: on a 20
        // m pass it runs from 1.6 to 19.6 m.
        if (t > 0.08f && t < 0.98f) lane = std::min(lane, Distance(at, anchor + pass * t));
    }
    return opponent + 1.5f * lane + 0.45f * mate;
}

bool FootballSupportPlan::PassingLaneBlocked(Vec3 anchor, Vec3 outlet) const {
    const Vec3 pass = outlet - anchor;
    for (const PlayerHandle& q : m.players) {
        if (!q || q->Friendly() || !q->Available()) continue;
        const Vec3 at = At(*q);
        if (Distance(at, outlet) <= 1.8f) return true;
        // t is not clamped here: on a 20 m pass the lane runs from 2.4 m to 0.4 m beyond the
        // outlet.
        const float t = Dot(at - anchor, pass) / std::max(SqrLength(pass), 0.01f);
        if (t > 0.12f && t < 1.02f && Distance(at, anchor + pass * t) < m.blockedLaneWidth) return true;
    }
    return false;
}

float FootballSupportPlan::SupportRoom(Vec3 point, const FootballPlayer& mover) const {
    float room = infinity;
    for (const PlayerHandle& q : m.players) {
        if (!q || !q->Friendly() || !q->Available() || Is(q, mover) || q == m.owner) continue;
        room = std::min(room, Distance(point, At(*q)));
        // The home runner counts only where it is now, since it goes for the ball and not for its
        // support spot.
        if (q != m.homeRunner) room = std::min(room, Distance(point, q->SupportTarget));
    }
    return room == infinity ? 100.0f : room;
}

Vec3 FootballSupportPlan::FreeSupportPoint(const FootballPlayer& p, Vec3 anchor, Vec3 wanted, float line) const {
    const Vec3 origin = m.rules.LegalSupport(anchor, wanted, line);
    float mostRoom = SupportRoom(origin, p);
    if (mostRoom >= m.teammateSpacing) return origin;

    Vec3 result = origin;
    bool roomy = false;
    float nearest = infinity;
    // Rings step by 0.75 of the spacing: 3, 6, 9, 12 and 15 m for a spacing of 4. The search goes
    // on after a roomy spot is found, because making a candidate legal can bring it nearer to
    // origin than its ring. If none is roomy, the one with the most room is used.
    for (int ring = 1; ring <= 5; ++ring) {
        for (int step = 0; step < 24; ++step) {
            const Vec3 offset = DirectionOfYaw(15.0f * static_cast<float>(step)) *
                                (m.teammateSpacing * 0.75f * static_cast<float>(ring));
            const Vec3 candidate = m.rules.LegalSupport(anchor, origin + offset, line);
            const float room = SupportRoom(candidate, p);
            if (room >= m.teammateSpacing) {
                const float distance = Distance(candidate, origin);
                if (distance < nearest) {
                    nearest = distance;
                    result = candidate;
                    roomy = true;
                }
            } else if (!roomy && room > mostRoom) {
                mostRoom = room;
                result = candidate;
            }
        }
    }
    return result;
}

bool FootballSupportPlan::ConflictingSupportSlot(const FootballPlayer& p) const {
    for (const PlayerHandle& q : m.players) {
        if (!q || !q->Friendly() || !q->Available() || Is(q, p) || q == m.owner || q == m.homeRunner) continue;
        if (Distance(q->SupportTarget, p.SupportTarget) >= m.teammateSpacing - 0.05f) continue;
        // Of two clashing players only one should give way: with ids 4 and 7 it is 7, while a
        // clash with the held pass option counts against the other player whatever the ids.
        if (q == m.heldPassOption || q->GetNode().Id() < p.GetNode().Id()) return true;
    }
    return false;
}
