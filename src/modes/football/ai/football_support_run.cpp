/*
 * Moves everybody but the holder for one frame of possession. The support spots are reviewed
 * first; then opponents defend, the goalkeeper goes home and the supporters run to their spots. A
 * supporter's run starts from a legal destination, may be turned aside by teammates, is bent round
 * the holder and gets its pace last. His support clock carries arrival and detour from frame to
 * frame.
 */
#include "modes/football/ai/football_support_run.h"

#include <algorithm>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

Vec3 At(const FootballPlayer& p) {
    return p.GetNode().Position();
}

}  // namespace

void FootballSupportRun::MoveInPossession(float dt) {
    // Marks are renewed even in a frame without an owner; the rest needs the holder's position as
    // its anchor.
    if (FootballGameplayManager::Now() >= m.nextMark) m.assignments.SetDefensiveShape();
    if (!m.owner) return;
    const Vec3 holder = At(*m.owner);
    m.supportPlan.RefreshSupport(holder);
    const float line = m.rules.OffsideLine(holder.z);

    for (const PlayerHandle& handle : m.players) {
        if (!handle || !handle->Available() || handle == m.owner) continue;
        FootballPlayer& p = *handle;
        if (!p.Friendly()) {
            m.defenders.Defend(p, holder, dt);
        } else if (p.Goalkeeper()) {
            // A Home ahead of the offside line is cut back to the buffer behind it.
            const Vec3 home{p.Home.x, 0, std::min(p.Home.z, line - m.offsideBuffer)};
            p.Move(m.ClampField(home), m.FriendlyPace(), dt);
        } else {
            MoveSupport(p, holder, dt);
        }
    }
}

void FootballSupportRun::MoveSupport(FootballPlayer& p, Vec3 anchor, float dt) {
    const float line = m.rules.OffsideLine(anchor.z);
    const Vec3 destination = m.rules.LegalSupport(anchor, p.SupportTarget, line - m.offsideBuffer);
    const Vec3 position = At(p);

    // The aimed receiver waits where the pass can find him.
    if ((m.holding || m.State() == FootballPhase::Windup) && m.heldPassOption.Get() == &p) {
        // Too near the holder, beyond 95% of the range or past the line, he runs on like any other
        // supporter.
        const float reach = Distance(position, anchor);
        if (reach > m.teammateClearance && reach < 0.95f * m.Range() && position.z <= line) {
            p.Rest();
            return;
        }
    }

    FootballSupportTiming& clock = m.rules.SupportClock(p);
    const float gap = Distance(position, destination);
    if (clock.arrived) {
        // Leaving a spot takes a larger gap than arriving, so a small shift of the destination
        // does not restart the run. With an arrival distance of 0.4 and a resume distance of 0.5,
        // he stays until the gap exceeds 0.65.
        const float hold = std::max(m.supportResumeDistance, m.supportArrivalDistance + 0.25f);
        if (gap <= hold && position.z <= line + 0.05f) {
            p.Rest();
            p.Face(anchor, dt);
            return;
        }
        clock.arrived = false;
    }
    if (gap < m.supportArrivalDistance) {
        Arrive(p, anchor, dt);
        return;
    }

    bool detour = false;
    const Vec3 step = BendRoundHolder(position, SteerTo(p, destination, anchor, detour), anchor, m.teammateClearance);
    float pace = SupportPace(p, anchor);
    // SteerTo has set the flag by now; a detour is run at little more than a jog.
    if (detour) pace = std::min(pace, JogPace() + 0.5f);
    p.MoveToPosition(m.ClampField(step), pace, dt);
}

// Roaming waits at least half a second beyond the hold: a hold of 2 s and a roam draw of 1 s give
// 2.5 s.
void FootballSupportRun::Arrive(FootballPlayer& p, Vec3 anchor, float dt) {
    p.Rest();
    p.Face(anchor, dt);
    FootballSupportTiming& clock = m.rules.SupportClock(p);
    const float now = FootballGameplayManager::Now();
    clock.steeringUntil = 0;
    clock.arrived = true;
    clock.holdUntil = now + m.rules.RandomSeconds(m.Level().supportHoldTime);
    clock.searches = 0;
    clock.blockedSince = -1;
    clock.roamAt = std::max(clock.holdUntil + 0.5f, now + m.rules.RandomSeconds(m.Level().supportRoamTime));
}

// A detour is kept for 0.55 s or until he is within 0.3 of it, so that he does not waver between
// two ways round. `detour` is only ever set to true, so the caller must start it at false.
Vec3 FootballSupportRun::SteerTo(FootballPlayer& p, Vec3 destination, Vec3 anchor, bool& detour) {
    FootballSupportTiming& clock = m.rules.SupportClock(p);
    const float now = FootballGameplayManager::Now();
    if (now < clock.steeringUntil && Distance(At(p), clock.steeringTarget) > 0.3f) {
        detour = true;
        return clock.steeringTarget;
    }
    const Vec3 step = m.rules.AvoidTeamTraffic(p, destination, anchor);
    if (Distance(step, destination) > 0.2f) {
        clock.steeringTarget = step;
        clock.steeringUntil = now + 0.55f;
        detour = true;
        return step;
    }
    clock.steeringUntil = 0;
    return destination;
}

Vec3 FootballSupportRun::BendRoundHolder(Vec3 from, Vec3 step, Vec3 anchor, float clearance) {
    const Vec3 run = step - from;
    const float length = Length(run);
    const float t = Clamp01(Dot(anchor - from, run) / std::max(SqrLength(run), 0.01f));
    if (t <= 0.01f || t >= 0.99f || Distance(from + run * t, anchor) >= clearance || length <= 1) return step;
    const Vec3 along = run / length;
    const Vec3 side{along.z, 0, -along.x};
    const float sign = Dot(side, from - anchor) < 0 ? -1.0f : 1.0f;
    const Vec3 bent = anchor + (along + side * (1.5f * sign)) * clearance;
    return {bent.x, step.y, bent.z};
}

float FootballSupportRun::JogPace() const {
    const float upgrade = Clamp01(FootballGameplayManager::UpgradeFraction(m.runningSpeed));
    return Lerp(m.supportJogSpeed.x, m.supportJogSpeed.y, upgrade);
}

// Urgency needs both distance from the spot, growing from 2 to 6, and a poor position. The
// position counts fully from a quarter of the range behind the anchor, or from 1.3 ranges away.
// With a range of 0 only the distance from the spot counts.
float FootballSupportRun::SupportPace(const FootballPlayer& p, Vec3 anchor) const {
    const float upgrade = Clamp01(FootballGameplayManager::UpgradeFraction(m.runningSpeed));
    const float range = m.Range();
    const Vec3 position = At(p);
    const float jog = JogPace();
    const float behind = range == 0 ? 0 : Clamp01((position.z - anchor.z + 0.25f * range) / (0.65f * range));
    const float far = range == 0 ? 0 : Clamp01((Distance(position, anchor) - 0.9f * range) / (0.4f * range));
    const float urgency = Clamp01((Distance(position, p.SupportTarget) - 2) / 4) * std::max(far, 1 - behind);
    const float sprint = Lerp(m.positioningSpeed.x, m.positioningSpeed.y, upgrade) *
                         (1 + (m.recoverySprintMultiplier - 1) * Clamp01(0.35f * urgency));
    return jog + urgency * (sprint - jog);
}
