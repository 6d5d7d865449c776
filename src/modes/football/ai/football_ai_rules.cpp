/*
 * Works out paces, reaction times, permitted positions and meeting points for the football AI from
 * the manager `m`. A wanted position goes through traffic avoidance, which bends the next step
 * around a teammate and then hands it to the support or defender rules to be brought back within
 * limits. For a ball in flight, `PickRunner` compares the players by the cost that
 * `InterceptPoint` gives each. The timing clocks are stored in the manager and handed out by
 * reference, so changes to them last.
 */
#include "modes/football/ai/football_ai_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr float shortestRandomSeconds = 0.05f;
constexpr float leastDefensiveReaction = 0.08f;
constexpr int interceptSamples = 19;
constexpr float interceptLead = 0.12f;          // seconds of flight a runner cannot use any more
constexpr float travelLookBack = 0.05f;         // seconds, for the direction a straight reader sees
constexpr float keeperReachBonus = 0.4f;        // above the reception height
constexpr float outfieldReachShortfall = 0.2f;  // below it
constexpr float supportReachShare = 0.9f;       // of the kick's range
constexpr float shootingLaneHalfWidth = 3.5f;   // at least
constexpr float goalZoneRangeShare = 0.72f;

int Id(const FootballPlayer& p) {
    return p.GetNode().Id();
}

}  // namespace

float FootballAiRules::UpgradeProgress() const {
    using Manager = FootballGameplayManager;
    // The mean of five tracks with equal weight: two at 1 and three at 0 give 0.4.
    return (Manager::UpgradeFraction(m.curveAngle) + Manager::UpgradeFraction(m.curveTime) +
            Manager::UpgradeFraction(m.kickRange) + Manager::UpgradeFraction(m.runningSpeed) +
            Manager::UpgradeFraction(m.ballCount)) /
           5;
}

float FootballAiRules::ProgressValue(Vec2 limits) const {
    // Goes from `limits.x` to `limits.y` as the upgrades grow, and the limits may fall as well as
    // rise: 0.6 and 0.2 at half progress, with an influence of 1, give 0.4.
    return limits.x + (limits.y - limits.x) * Clamp01(UpgradeProgress() * m.Level().upgradeDifficultyInfluence);
}

float FootballAiRules::DefensiveReaction() const {
    // Strength shortens the delay, so 0.4 s at strength 2 becomes 0.2 s. The floor keeps a strong
    // team from reacting instantly.
    return std::max(ProgressValue(m.Level().reactionDelay) / m.Level().defenceStrength, leastDefensiveReaction);
}

float FootballAiRules::KeeperReaction() const {
    return ProgressValue(m.Level().keeperReaction) / m.Level().defenceStrength;
}

float FootballAiRules::BallAwarenessDistance() const {
    return m.nearBallReactionDistance * m.Level().looseBallAwareness;
}

float FootballAiRules::KeeperRushRange() const {
    return m.keeperRushDistance * m.Level().keeperRush * m.Level().defenceStrength;
}

float FootballAiRules::DefenderPace(const FootballPlayer& p) const {
    const FootballDifficulty& level = m.Level();
    return p.speed * level.defenceStrength * ProgressValue(p.Goalkeeper() ? level.keeperPace : level.chasePace);
}

float FootballAiRules::DefensiveRecoverySpeed() const {
    const float sprint = Lerp(m.positioningSpeed.x, m.positioningSpeed.y,
                              Clamp01(FootballGameplayManager::UpgradeFraction(m.runningSpeed)));
    // Only 35% of the sprint bonus counts here: a sprint multiplier of 1.4 adds 14%.
    return m.defensiveRecoveryMultiplier * (1 + 0.35f * (m.recoverySprintMultiplier - 1)) * sprint;
}

float FootballAiRules::MarkingPace(const FootballPlayer& d, Vec3 destination) const {
    const FootballDifficulty& level = m.Level();
    const float jog =
        Lerp(m.markingJogSpeed.x, m.markingJogSpeed.y,
             Clamp01(FootballGameplayManager::UpgradeFraction(m.runningSpeed) * level.upgradeDifficultyInfluence));
    // A marker that has fallen behind its receiver hurries to catch up.
    const float catchUp = m.Marks(d) ? 1 + 0.5f * Clamp01((Distance(d.GetNode().Position(), destination) - 3) / 7) : 1;
    return jog * level.markingSpeedMultiplier * level.defenceStrength * catchUp;
}

float FootballAiRules::RandomSeconds(Vec2 range) const {
    // The two ends may come in either order, and neither falls below the shortest time, so a range
    // of 0 to 0 still gives a short wait.
    const float low = std::max(std::min(range.x, range.y), shortestRandomSeconds);
    const float high = std::max(std::max(range.x, range.y), shortestRandomSeconds);
    return Rng().Range(low, high);
}

float FootballAiRules::OffsideLine(float ballZ) const {
    // Both start beyond the field's own end, so that any defender on the pitch replaces them.
    float highest = -m.pitch.y;
    float second = -m.pitch.y;
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* p = handle.Get();
        if (!p || p->Friendly() || !p->Available()) continue;
        const float z = p->GetNode().Position().z;
        // An equal depth counts too, so two defenders level at the back fill both places. Depths
        // of 30, 42 and 38 end as 42 and 38.
        if (z >= highest) {
            second = highest;
            highest = z;
        } else if (z > second) {
            second = z;
        }
    }
    // The second deepest defender sets the line, the keeper included, unless the ball is deeper.
    // It does not drop below the halfway line at 0, which also covers a team with fewer than two
    // defenders left.
    return std::max(std::max(second, ballZ), 0.0f);
}

float FootballAiRules::ExclusionDistance() const {
    // A restart has its own distance, which the difficulty level does not reduce.
    if (m.exemptRestart)
        return m.restartChoice == FootballRestartKind::Corner ? m.cornerDefenderDistance : m.throwInDefenderDistance;
    return std::min(m.holderClearance, m.Level().holderSpacing);
}

Vec3 FootballAiRules::LegalDefenderPosition(Vec3 destination, Vec3 holder) const {
    // The floor of 1 keeps the ends of the clamp in order, however large the inset is.
    const Vec2 bounds{std::max(m.pitch.x / 2 - m.defenderBoundaryInset, 1.0f),
                      std::max(m.pitch.y / 2 - m.defenderBoundaryInset, 1.0f)};
    const auto inBounds = [&](Vec3 v) {
        return Vec3{Clamp(v.x, -bounds.x, bounds.x), 0, Clamp(v.z, -bounds.y, bounds.y)};
    };
    // Clamped before the distance is measured, because the clamp itself can bring the point closer
    // to the holder.
    const Vec3 clamped = inBounds(destination);
    const float exclusion = ExclusionDistance();
    const float h = Distance(clamped, holder);
    if (h >= exclusion) return clamped;

    // Too near the holder: out along the line from the holder, or toward the pitch centre when on top of it.
    Vec3 towardCentre = Normalized(Flattened(-holder));
    if (SqrLength(towardCentre) < 0.01f) towardCentre = axis::forward;
    const Vec3 away = h > 1e-5f ? Flattened(clamped - holder) / h : Vec3{};
    // Within 0.1 of the holder the offset is too short to give a meaningful direction.
    const Vec3 direction = h * h > 0.01f ? away : towardCentre;
    const Vec3 pushed = inBounds(holder + direction * exclusion);
    // Near a boundary the clamp can push the point back inside the distance, so the way toward the
    // centre, where there is more room, is tried instead.
    if (Distance(pushed, holder) < exclusion - 0.01f) return inBounds(holder + towardCentre * exclusion);
    return pushed;
}

Vec3 FootballAiRules::LegalSupport(Vec3 anchor, Vec3 point, float line) const {
    // Lane and spacing come first because they may move the point anywhere; the field, the offside
    // line and the reach then cut it back.
    Vec3 c = m.ClampField(ClearSupport(anchor, point));
    const float inset = m.exemptRestart ? m.restartSupportInset : 1;
    c.x = Clamp(c.x, -(m.pitch.x / 2 - inset), m.pitch.x / 2 - inset);
    c.z = std::min(c.z, line);
    if (m.exemptRestart) c.z = Clamp(c.z, -(m.pitch.y / 2 - inset), m.pitch.y / 2 - inset);

    const float reach = supportReachShare * m.Range();
    const Vec3 offset = c - anchor;
    const float length = Length(offset);
    // Pulls a point that is too far for a pass in along its line to the anchor: with a range of
    // 30, a point 36 away ends up 27 away.
    if (length > reach) {
        c.x = anchor.x + offset.x * reach / length;
        c.z = anchor.z + offset.z * reach / length;
    }
    return m.ClampField(c);
}

Vec3 FootballAiRules::ClearSupport(Vec3 anchor, Vec3 target) const {
    const Vec3 f = Normalized(Flattened(m.phase == FootballPhase::Flight ? m.heading : m.targetDirection));
    // The heading turned a quarter on the ground: when `f` points along +z, `s` points along +x.
    const Vec3 s{f.z, 0, -f.x};

    if (InGoalSupportZone(anchor)) {
        // Near goal the shooting lane stays clear: a supporter inside it steps out to its edge.
        const Vec3 o = target - anchor;
        const float along = Dot(o, f);
        const float across = Dot(o, s);
        const float width = std::max(m.passingLaneWidth, shootingLaneHalfWidth);
        if (along > -0.6f && along < m.Range() && std::abs(across) < width) {
            // A supporter keeps to the side he is on. Within 0.1 of the middle the anchor decides,
            // and in an attack along +z the supporter then goes toward the middle of the pitch.
            const float side = std::abs(across) > 0.1f ? (across > 0 ? 1.0f : -1.0f) : anchor.x > 0 ? -1.0f : 1.0f;
            // Changes only the sideways part: at a width of 3.5, a supporter 1 to the side moves
            // another 2.5.
            target += s * (width * side - across);
        }
    }

    const Vec3 offset = target - anchor;
    if (Length(offset) < m.teammateClearance) {
        // A target on top of the anchor has no direction of its own, so it is moved out sideways.
        const Vec3 u = SqrLength(offset) > 0.01f ? Normalized(offset) : s;
        target = anchor + u * m.teammateClearance;
    }
    return target;
}

bool FootballAiRules::InGoalSupportZone(Vec3 anchor) const {
    // The smaller limit counts, so a weak kick shrinks the zone: a zone of 25 with a range of 20
    // gives 14.4.
    return Distance(anchor, m.Goal()) < std::min(m.goalSupportZone, goalZoneRangeShare * m.Range());
}

Vec3 FootballAiRules::AvoidTeamTraffic(const FootballPlayer& p, Vec3 destination, Vec3 anchor) const {
    const float spacing = p.Friendly() ? m.teammateSpacing : m.defenderSpacing;
    const Vec3 position = p.GetNode().Position();
    const Vec3 delta = destination - position;
    const Vec3 n = Normalized(delta);

    Vec3 step = destination;
    // The first teammate found in the way decides the step, so one call dodges at most one player,
    // in list order.
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* q = handle.Get();
        if (!q || q == &p || q->Friendly() != p.Friendly() || !q->Available()) continue;
        const Vec3 other = q->GetNode().Position();
        const float apart = Distance(position, other);
        const bool lowerId = Id(p) < Id(*q);

        if (apart < 0.85f * spacing) {
            // Two players on one spot have no direction apart. The ids send them opposite ways,
            // where a shared choice would keep them together.
            const Vec3 push = apart < 0.01f ? (lowerId ? axis::right : -axis::right) : position - other;
            // At a spacing of 3 and a distance of 1, the step is 2.4 long: the missing 2 and a
            // little more.
            step = position + Normalized(push) * (spacing - apart + 0.4f);
            break;
        }
        if (SqrLength(delta) < 0.01f) continue;
        const Vec3 probe = Length(delta) > spacing ? n * spacing : delta;
        // The share of the probe at which the other player is nearest. Close to 0 he is beside or
        // behind, and so not in the way.
        const float t = Clamp01(Dot(probe, other - position) / std::max(SqrLength(probe), 0.01f));
        const Vec3 closest = position + probe * t;
        if (t <= 0.05f || Distance(closest, other) > 0.8f) continue;

        const Vec3 side{n.z, 0, -n.x};
        const float lean = Dot(side, position - other);
        float sign = lean < 0 ? -1.0f : 1.0f;
        if (std::abs(lean) < 0.05f) sign = lowerId ? -1.0f : 1.0f;
        // Passes on the side where the player already stands, which is the shorter way round. A
        // spacing of 3 gives a sidestep of 1.95.
        step = closest + side * sign * std::max(0.65f * spacing, 1.2f);
        break;
    }

    // The detour may lead offside or too near the holder, so the position rules have the last
    // word.
    if (p.Friendly()) return LegalSupport(anchor, step, OffsideLine(anchor.z) - m.offsideBuffer);
    return LegalDefenderPosition(step, anchor);
}

Vec3 FootballAiRules::InterceptPoint(const FootballPlayer& p, bool readCurve, float& bestCost) const {
    const Vec3 ballNow = m.ball ? m.ball->Position() : m.path.Position(m.flightTime);
    bestCost = infinity;
    Vec3 best = ballNow;

    // The floor keeps the running time finite for a player without pace.
    const float pace = std::max(p.Friendly() ? m.FriendlyPace() : DefenderPace(p), 0.1f);
    const float duration = m.path.Duration();
    const float first = std::min(m.flightTime + interceptLead, duration);
    const float reach = m.receptionHeight + (p.Goalkeeper() ? keeperReachBonus : -outfieldReachShortfall);

    // A straight reader sees the ball go on the way it is going now.
    Vec3 travel = Flattened(ballNow - m.path.Position(std::max(m.flightTime - travelLookBack, 0.0f)));
    if (SqrLength(travel) < 1e-5f) travel = Flattened(m.heading);
    travel = Normalized(travel);

    for (int i = 0; i < interceptSamples; ++i) {
        const bool last = i == interceptSamples - 1;
        const float t = first + Clamp01(static_cast<float>(i) / (interceptSamples - 1)) * (duration - first);
        float distance = 0;
        const Vec3 sample = m.path.Position(t, distance);
        // Points where the ball is too high are passed over, except the end of the flight, so that
        // a high kick still has a meeting point.
        if (!last && sample.y > reach) continue;

        // Both kinds of reader know how far the ball will have gone, but a straight reader lays
        // that distance out along its present direction and so misjudges a bend.
        const Vec3 meet = readCurve ? sample : ballNow + travel * std::max(distance - m.travelled, 0.0f);
        const Vec3 point = m.ClampField(meet);
        const float run = Distance(p.GetNode().Position(), point) / pace;
        const float ball = t - m.flightTime;
        // Being late costs extra. With the ball there after 1.5 s, a run of 1 s costs 0.15 + 1.5 =
        // 1.65, and one of 2 s costs 0.3 + 2 + 1 = 3.3. The small share of the run favours the
        // shorter of two runs that are both in time.
        const float cost = 0.15f * run + std::max(run, ball) + 2 * std::max(run - ball, 0.0f);
        if (cost < bestCost) {
            bestCost = cost;
            best = point;
        }
    }
    return best;
}

PlayerHandle FootballAiRules::PickRunner(bool home) const {
    const Vec3 end = m.ClampField(m.path.Position(m.path.Duration()));
    // Keeps the keeper at home unless the kick ends near goal: a rush range of 6 and a kick range
    // of 30 allow 21.
    const bool keeperCanRush = Distance(end, m.Goal()) <= KeeperRushRange() + 0.5f * m.Range();

    PlayerHandle best;
    float bestCost = infinity;
    for (const PlayerHandle& handle : m.players) {
        FootballPlayer* p = handle.Get();
        if (!p || !p->Available() || handle == m.owner || p->Friendly() != home) continue;
        if (!home && p->Goalkeeper() && !keeperCanRush) continue;
        float cost = infinity;
        // Passing `home` as the second argument lets the home side read the curve, while the
        // others go by the straight line.
        InterceptPoint(*p, home, cost);
        // The first candidate is taken whatever the cost, so the result is empty only if nobody
        // qualifies.
        if (!best || cost < bestCost) {
            best = handle;
            bestCost = cost;
        }
    }
    return best;
}

PlayerHandle FootballAiRules::Closest(const std::vector<PlayerHandle>& group, Vec3 point) {
    PlayerHandle best;
    float bestDistance = infinity;
    for (const PlayerHandle& handle : group) {
        const FootballPlayer* p = handle.Get();
        if (!p) continue;
        // Squared distances give the same order as plain ones and need no root.
        const float distance = SqrLength(p->GetNode().Position() - point);
        if (!best || distance < bestDistance) {
            best = handle;
            bestDistance = distance;
        }
    }
    return best;
}

FootballSupportTiming& FootballAiRules::SupportClock(const FootballPlayer& p) {
    // The handle is built from a non-const player, though here it serves only as the key.
    return m.supportTiming[PlayerHandle(const_cast<FootballPlayer&>(p))];
}

FootballDefenderTiming& FootballAiRules::DefenderClock(const FootballPlayer& p) {
    return m.defenderTiming[PlayerHandle(const_cast<FootballPlayer&>(p))];
}

void FootballAiRules::ResetSupportTiming(const FootballPlayer& p) {
    // Taken by reference, as resetting a copy would leave the stored clock unchanged.
    FootballSupportTiming& clock = SupportClock(p);
    clock.arrived = false;
    clock.blockedSince = -1;
    clock.nextReview = 0;
    clock.steeringUntil = 0;
}
