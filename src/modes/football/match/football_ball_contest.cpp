#include "modes/football/match/football_ball_contest.h"

#include <algorithm>
#include <cmath>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr float receiveGlide = 0.18f;   // seconds for a received ball to glide into control
constexpr float turnoverGlide = 0.22f;  // the same for an intercepted ball
constexpr float passPulse = 0.42f;
constexpr float interceptionClip = 0.55f;  // seconds that a winner's control clip locks its legs
constexpr float lateChaseAfter = 0.12f;    // seconds into a flight before opponents near the ball go for it
// A ball that has stopped where nobody reaches it is the opponent's after this long, so that the match goes on.
constexpr float unreachedBallSeconds = 4;

}  // namespace

float FootballBallContest::BoundaryTime(Vec3 a, Vec3 b) const {
    float crossing = FootballMatchState::infinity;
    const auto cross = [&](float from, float to, float halfSize) {
        const float limit = halfSize + m.ballHeight;  // the whole ball beyond the line
        if (std::abs(to) <= limit) return;
        const bool sameSide = (from < 0) == (to < 0);
        if (std::abs(from) > limit && sameSide && std::abs(to) < std::abs(from)) return;  // coming back in
        const float side = to < 0 ? -1.0f : 1.0f;
        const float fraction = std::abs(to - from) < 1e-5f ? 0 : Clamp01((limit * side - from) / (to - from));
        crossing = std::min(crossing, fraction);
    };
    cross(a.x, b.x, m.pitch.x / 2);
    cross(a.z, b.z, m.pitch.y / 2);
    return crossing;
}

bool FootballBallContest::Beats(float time, float distanceSquared, bool hasBest, float bestTime,
                                float bestDistanceSquared) {
    // An earlier touch always takes the ball; one within a hundred-thousandth of the best's moment takes it only when
    // nearer the ball. Without a candidate a touch must come strictly before the line.
    if (time < bestTime) return true;
    return hasBest && std::abs(time - bestTime) < 1e-5f && distanceSquared < bestDistanceSquared;
}

void FootballBallContest::ContestBall(Vec3 previous, Vec3 ground, bool stopped, float dt) {
    if (!m.homeRunner || !m.homeRunner->Available()) m.homeRunner = m.rules.PickRunner(true);
    if (!m.awayRunner || !m.awayRunner->Available()) {
        m.awayRunner = m.rules.PickRunner(false);
        m.attemptedChallenge = false;
    }
    m.runners.ReviewReceiver();
    m.runners.ReviewDefender();
    m.runners.CoverGoalmouth();
    if (m.Now() >= m.nextMark) m.assignments.SetDefensiveShape();
    m.supportPlan.RefreshSupport(m.supportAnchor);

    const Vec3 ball = m.ball->Position();
    const float boundary = BoundaryTime(previous, ball);
    FootballPlayer* best = nullptr;
    float bestTime = boundary;
    float bestDistanceSquared = FootballMatchState::infinity;
    for (std::size_t i = 0; i < m.players.size(); ++i) {
        const PlayerHandle handle = m.players[i];
        if (!handle || !handle->Available()) continue;
        FootballPlayer& p = *handle;
        const Vec3 before = p.GetNode().Position();
        const bool runner = handle == m.homeRunner || handle == m.awayRunner;
        if (runner) {
            m.runners.MoveRunner(p, ground, stopped, dt);
        } else if (p.Friendly()) {
            if (p.Goalkeeper()) {
                p.Rest();
            } else {
                m.supportRun.MoveSupport(p, m.supportAnchor, dt);
            }
        } else if ((stopped || m.flightTime > lateChaseAfter) &&
                   Distance(before, ground) < m.rules.BallAwarenessDistance()) {
            m.runners.MoveRunner(p, ground, stopped, dt);
        } else {
            m.defenders.Defend(p, ground, dt);
        }
        // While the ball moves, only the home runner of Iran's players may take it, and never the kicker.
        if (!stopped && p.Friendly() && handle != m.homeRunner) continue;
        if (!stopped && handle == m.owner) continue;
        const Vec3 after = p.GetNode().Position();
        const float t = p.TimeToControl(previous, ball, before, after, m.ballHeight);
        if (t > 1) continue;
        const float distanceSquared = SqrLength(after - ground);
        if (Beats(t, distanceSquared, best != nullptr, bestTime, bestDistanceSquared)) {
            best = &p;
            bestTime = t;
            bestDistanceSquared = distanceSquared;
        }
    }

    if (!stopped) unreachedSince.reset();
    const Vec3 touch = previous + Clamp01(bestTime) * (ball - previous);
    if (best && best->Friendly() && !m.Contains(m.offsideAtKick, *best)) {
        m.receiveFrom = touch;
        m.receiveUntil = m.Now() + receiveGlide;
        if (best != m.owner.Get()) {
            ++m.completedPasses;
            ++m.attackPasses;
            if (m.tasks) m.tasks->TaskDone(m.passTasks, 1);
            m.feedback.Pulse(passPulse);
        }
        m.Possess(*best, m.Goal() - best->GetNode().Position());
        best->FinishReceive(best->ControlAction(m.receiveFrom.y));
    } else if (best && best->Friendly()) {
        ++m.offsides;
        m.flow.RoundMessage("آفساید ایران؛ امتیاز برای " + m.OpponentName());
        m.scoring.Resolve(false);
    } else if (best) {
        ++m.interceptions;
        if (!best->Challenging()) best->Action(best->ControlAction(ball.y), interceptionClip, 0, 0);
        m.turnoverWinner = *best;
        m.ball->SetPosition(touch);
        m.receiveFrom = touch;
        m.receiveUntil = m.Now() + turnoverGlide;
        m.flow.RoundMessage(m.OpponentName() + " توپ را گرفت و گل زد");
        m.scoring.Resolve(false);
    } else if (boundary <= 1) {
        const Vec3 crossing = previous + Clamp01(boundary) * (ball - previous);
        const bool goal = crossing.z >= m.pitch.y / 2 - 0.001f &&
                          std::abs(crossing.x) + m.ballHeight <= m.goalWidth / 2 &&
                          crossing.y + m.ballHeight <= m.goalHeight;
        if (!goal) ++m.outOfPlay;
        m.coasting = true;
        m.goalVelocity = (ball - previous) / std::max(dt, 0.001f);
        m.ball->SetPosition(crossing);
        m.ballInGoalNet = goal;
        m.flow.RoundMessage(goal ? std::string("گل ایران!") : "توپ اوت شد؛ گل " + m.OpponentName());
        m.scoring.Resolve(goal);
    } else if (stopped) {
        if (!unreachedSince) unreachedSince = m.Now();
        if (m.Now() - *unreachedSince >= unreachedBallSeconds) {
            unreachedSince.reset();
            ++m.interceptions;
            m.flow.RoundMessage(m.OpponentName() + " توپ را گرفت و گل زد");
            m.scoring.Resolve(false);
        }
    }
}
