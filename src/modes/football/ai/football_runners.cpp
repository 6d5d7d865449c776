/*
 * Decides which one player of each side goes for a kicked ball, and moves that player.
 * SelectRunners picks both at the kick, once the ball's path, start and heading are set. The
 * review methods then hand a run over when another player can meet the ball at a clearly lower
 * cost, and MoveRunner carries it out one step at a time. The match holds the runners, the review
 * times and the flags that limit a run to one reception or challenge; a change of runner clears
 * its side's flag.
 */
#include "modes/football/ai/football_runners.h"

#include <algorithm>
#include <cmath>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

Vec3 At(const FootballPlayer& p) {
    return p.GetNode().Position();
}

}  // namespace

void FootballRunners::SelectRunners() {
    const float line = m.rules.OffsideLine(m.start.z);
    m.offsideAtKick.clear();
    // Must come before exemptRestart is cleared below: a kick from such a restart leaves the
    // offside list empty. The 3 cm margin spares a teammate level with the line.
    if (!m.exemptRestart)
        for (const PlayerHandle& p : m.players)
            if (p && p->Friendly() && p != m.owner && At(*p).z > line + 0.03f) m.offsideAtKick.push_back(p);

    m.exemptRestart = false;
    m.preparingReception = false;
    m.nextReceiverRead = 0;
    m.homeRunner = PickIntendedReceiver();
    m.awayRunner = m.rules.PickRunner(false);
    m.attemptedChallenge = false;
    m.nextDefenderRead = 0;
    m.nextKeeperRead = 0;
}

PlayerHandle FootballRunners::PickIntendedReceiver() const {
    const float range = m.Range();
    PlayerHandle best;
    float bestScore = infinity;
    for (const PlayerHandle& p : m.players) {
        if (!p || !p->Friendly() || !p->Available() || p == m.owner) continue;
        const Vec3 position = At(*p);
        const float along = Dot(position - m.start, m.heading);
        if (along < 0.8f * m.teammateClearance) continue;
        float nearest = infinity;
        for (int i = 1; i <= 24; ++i) {
            const Vec3 track = m.ClampField(m.path.GroundPosition(range * static_cast<float>(i) / 24));
            nearest = std::min(nearest, Distance(position, track));
        }
        if (nearest >= 2.5f) continue;
        // Closeness to the track outweighs distance along it, and the lower score wins: 0.5 m off
        // at 10 along scores 1.5 - 0.2 = 1.3, 0.4 m off at 20 scores 1.2 - 0.4 = 0.8.
        const float score = 3 * nearest - 0.02f * along;
        if (score < bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best ? best : m.rules.PickRunner(true);
}

float FootballRunners::InterceptCost(const PlayerHandle& p, bool readCurve) const {
    // Infinity makes a lost or unavailable runner lose to a candidate with a finite cost.
    if (!p || !p->Available()) return infinity;
    float cost = infinity;
    m.rules.InterceptPoint(*p, readCurve, cost);
    return cost;
}

void FootballRunners::ReviewReceiver() {
    const float now = FootballGameplayManager::Now();
    if (now < m.nextReceiverRead) return;
    m.nextReceiverRead = now + m.receiverReviewInterval;
    const PlayerHandle candidate = m.rules.PickRunner(true);
    if (!candidate || candidate == m.homeRunner) return;

    bool passed = false;
    if (m.homeRunner) {
        const Vec3 ball = m.ball->Position();
        const Vec3 travel = Normalized(ball - m.path.Position(std::max(m.flightTime - 0.06f, 0.0f)));
        // The runner is more than 0.6 m behind the ball, measured along its travel over the last
        // 0.06 s of flight.
        passed = Dot(At(*m.homeRunner) - ball, travel) < -0.6f;
    }
    if (m.homeRunner && !passed && m.homeRunner->Available() && m.flightTime < m.path.Duration()) return;

    const float current = InterceptCost(m.homeRunner, true);
    float challenger = infinity;
    const Vec3 meeting = m.rules.InterceptPoint(*candidate, true, challenger);

    // The lead a challenger needs stops the run from passing back and forth. Once the ball has
    // gone by the runner, 0.08 is enough: 1.4 then wins against 1.5.
    if (challenger + m.receiverSwitchAdvantage < current || (challenger + 0.08f < current && passed)) {
        // Set before PlanSupport, which leaves homeRunner out when it deals the support spots
        // around the meeting point.
        m.homeRunner = candidate;
        m.preparingReception = false;
        m.supportPlan.PlanSupport(m.ClampField(meeting), nullptr);
    }
}

void FootballRunners::ReviewDefender() {
    const float now = FootballGameplayManager::Now();
    if (now < m.nextDefenderRead) return;
    m.nextDefenderRead = now + std::min(m.receiverReviewInterval, 0.55f * m.rules.DefensiveReaction());
    const PlayerHandle candidate = m.rules.PickRunner(false);
    if (!candidate || candidate == m.awayRunner) return;
    if (InterceptCost(m.awayRunner, false) > InterceptCost(candidate, false) + 0.18f) {
        m.awayRunner = candidate;
        m.attemptedChallenge = false;
    }
}

void FootballRunners::CoverGoalmouth() {
    const PlayerHandle keeper = m.defendingKeeper;
    const float now = FootballGameplayManager::Now();
    if (!keeper || !keeper->Available() || keeper == m.awayRunner || now < m.nextKeeperRead) return;
    const float rush = m.rules.KeeperRushRange();
    // Returning before nextKeeperRead is set means a ball outside the rush range is checked again
    // on the next call, without a delay.
    if (Distance(m.ball->Position(), m.Goal()) > rush) return;
    m.nextKeeperRead = now + std::max(0.5f * m.rules.KeeperReaction(), 0.06f);

    float cost = infinity;
    const Vec3 meeting = m.rules.InterceptPoint(*keeper, false, cost);
    if (Distance(meeting, m.Goal()) > rush) return;
    if (InterceptCost(m.awayRunner, false) > cost + 0.1f) {
        m.awayRunner = keeper;
        m.attemptedChallenge = false;
    }
}

void FootballRunners::MoveRunner(FootballPlayer& p, Vec3 ground, bool stopped, float dt) {
    const bool home = p.Friendly();
    const float aware = m.rules.BallAwarenessDistance() * (home ? 1 : m.Level().defenceStrength);
    const float reach = Distance(At(p), ground);
    // An opponent away from the ball has not yet read the kick.
    if (!home && reach > aware && FootballGameplayManager::Now() < m.defenderStartsAt) {
        p.Rest();
        return;
    }

    Vec3 target = ground;
    if (!stopped) {
        float cost = infinity;
        target = m.rules.InterceptPoint(p, home, cost);
    }
    // Close to the ball, or once it has stopped, the player goes to the ball itself and the
    // interception point is dropped.
    if (reach < aware || stopped) target = p.ApproachBall(ground);
    target = m.ClampField(target);

    if (home) {
        p.Move(target, m.FriendlyPace(), dt);
        const float height = m.ball->Position().y;
        if (reach <= 1.05f && !m.preparingReception && height < 1.9f) {
            m.preparingReception = true;
            p.PrepareReceive(height);
        }
        return;
    }
    if (p.Goalkeeper())
        p.MoveFacing(target, m.rules.DefenderPace(p), stopped ? ground : m.start, dt);
    else
        p.Move(target, m.rules.DefenderPace(p), dt);

    if (m.attemptedChallenge) return;
    if (p.Goalkeeper()) {
        ChallengeAsKeeper(p, ground, reach);
    } else if (reach <= 1.45f && m.ball->Position().y < 0.9f) {
        m.attemptedChallenge = true;
        p.Challenge("Tackle", ground);
    }
}

void FootballRunners::ChallengeAsKeeper(FootballPlayer& keeper, Vec3 ground, float reach) {
    const Vec3 ball = m.ball->Position();
    const float back = std::min(m.flightTime, 0.06f);
    const Vec3 velocity = (ball - m.path.Position(m.flightTime - back)) / std::max(back, 0.001f);
    const Vec3 flat = Flattened(velocity);
    // Time until the ball is level with the keeper on the ground, 0 if it is already past: with
    // the keeper 2 m ahead of a ball at 10 m/s it is 20 / 100 = 0.2 s. From y = 1, rising at 2 m/s
    // under a gravity of 9.8, the height is then 1 + 0.4 - 0.196 = 1.2 m.
    const float ahead = std::clamp(Dot(At(keeper) - ground, flat) / std::max(SqrLength(flat), 0.01f), 0.0f,
                                   0.42f * m.predictionSeconds);
    const float height = std::max(m.ballHeight, ball.y + velocity.y * ahead - m.gravity * ahead * ahead / 2);
    const Vec3 predicted{ball.x + velocity.x * ahead, height, ball.z + velocity.z * ahead};

    const std::string save = KeeperSave(keeper.GetNode().InverseTransformPoint(predicted), height, Length(flat), reach);
    // No save leaves attemptedChallenge unset, so the keeper can try again on a later step.
    if (save.empty()) return;
    m.attemptedChallenge = true;
    keeper.Challenge(save, m.ClampField(predicted));
}

std::string FootballRunners::KeeperSave(Vec3 local, float height, float flatSpeed, float reach) {
    if (reach > 4.2f || std::hypot(local.x, local.z) > 1.55f || height > 2.35f) return {};
    // Sideways distance is judged before height, so a wide ball is dived for even when it is low.
    // Within 0.66 m a ball at a height of 0.5 m is scooped at 2 m/s and blocked at 5 m/s.
    if (std::abs(local.x) > 0.66f) return "Dive";
    if (height > 1.05f) return "Catch";
    return flatSpeed < 3 ? "Scoop" : "Block";
}
