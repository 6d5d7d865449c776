/*
 * Moves the ball in two regimes that share the match's state. In flight, Advance samples the path
 * at the new flight time, lets DeflectOffFrame look for a post or crossbar on the way, and hands
 * the stretch travelled to the contest, which settles who touches the ball. A rebound replaces the
 * path and restarts its clock, so later sub-steps follow the new one. AdvanceAfterGoal uses no
 * path: it integrates goalVelocity itself, with the turf and, for a ball in the goal, the net as
 * limits.
 */
#include "modes/football/match/football_ball_flight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

// Serves two laws: a rebound path loses this many metres per second each second, while the
// coasting ball decays exponentially at this rate.
constexpr float rollingDeceleration = 1.7f;  // of a free ball on the turf, per second
constexpr float reboundClearance = 0.003f;   // a rebounding ball leaves the frame by this much
constexpr float coastStep = 0.015f;          // seconds

float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Turns the ball as if it rolled `distance` along the horizontal direction `along`.
void Roll(Node& ball, Vec3 along, float distance, float radius) {
    const Vec3 axis = Normalized(Cross(axis::up, along));
    if (axis == Vec3{}) return;
    // Rolling without slipping turns the ball by distance over radius: 0.11 m on a radius of 0.11
    // m is one radian, about 57 degrees.
    ball.SetRotation(AngleAxis(distance / radius * radToDeg, axis) * ball.Rotation());
}

}  // namespace

void FootballBallFlight::Advance(float dt) {
    const float before = m.flightTime;
    m.flightTime = std::min(m.path.Duration(), before + dt);
    for (int i = 0; i < 3; ++i) {
        const float bounce = m.path.BounceTime(i);
        // The interval is open at its start and closed at its end, so that a bounce falling
        // exactly between two sub-steps sounds once.
        if (bounce > before && bounce <= m.flightTime) m.feedback.PlayBallImpact(&m.turfImpact, m.path.BounceSpeed(i));
    }
    Node& ball = *m.ball;
    const Vec3 previous = ball.Position();
    const Vec3 next = m.path.Position(m.flightTime, m.travelled);
    ball.SetPosition(next);
    // A hit has already run the contest as far as the frame, so this sub-step must not run it
    // again.
    if (DeflectOffFrame(previous, next, dt)) return;
    const Vec3 moved = Flattened(next - previous);
    if (SqrLength(moved) > 1e-8f) Roll(ball, moved, Length(moved), m.ballHeight);
    const Vec3 at = ball.Position();
    m.contest.ContestBall(previous, {at.x, 0, at.z}, m.flightTime >= m.path.Duration(), dt);
}

bool FootballBallFlight::DeflectOffFrame(Vec3 previous, Vec3 next, float dt) {
    if (!m.pitchModel) return false;
    const float length = Distance(previous, next);
    if (length < 1e-5f) return false;
    const Vec3 direction = (next - previous) / length;
    Service<Physics>().SphereCastAll({previous, direction}, m.ballHeight, length, m.frameHits);
    // The hits come nearest first. One at distance 0 is a frame the ball already overlaps, as a ball held against a
    // post; it is left alone, or the ball would rebound again in every sub-step.
    const auto frame = std::ranges::find_if(m.frameHits, [&](const RaycastHit& hit) {
        if (hit.distance <= 0 || !hit.collider) return false;
        const Node& node = hit.collider->GetNode();
        return (node.name == "Post" || node.name == "Crossbar") && node.IsWithin(*m.pitchModel);
    });
    if (frame == m.frameHits.end()) return false;
    const float distance = frame->distance;
    const Vec3 normal = frame->normal;
    const float fraction = distance / length;
    // The velocity at the moment of contact, read before the path is replaced: a hit a quarter of
    // the way through a 0.02 s step lies 0.015 s before flightTime.
    const Vec3 velocity = m.path.Velocity(std::max(0.0f, m.flightTime - (1 - fraction) * dt));

    Node& ball = *m.ball;
    ball.SetPosition(previous + direction * distance);
    const Vec3 contact = ball.Position();
    // A player may reach the ball before the frame does; if that ends the flight, there is no
    // rebound.
    m.contest.ContestBall(previous, {contact.x, 0, contact.z}, false, Clamp01(fraction) * dt);
    if (m.phase != FootballPhase::Flight) return true;

    const float along = Dot(velocity, normal);
    m.feedback.PlayBallImpact(&m.goalpostImpact, std::abs(along));
    const Vec3 from = contact + normal * reboundClearance;
    ball.SetPosition(from);
    // Mirrors the part along the normal, then scales the whole: 10 m/s straight into a post with a
    // restitution of 0.6 comes back at 6 m/s.
    const Vec3 rebound = m.postRestitution * (velocity - 2 * along * normal);
    m.path =
        FootballBallPath(from, rebound, m.ballHeight, m.gravity, m.bounce, m.turfSpeedRetention, rollingDeceleration);
    m.travelled = m.flightTime = 0;
    m.heading = Normalized(Flattened(rebound));
    m.homeRunner = m.rules.PickRunner(true);
    m.awayRunner = m.rules.PickRunner(false);
    m.attemptedChallenge = m.preparingReception = false;
    m.nextDefenderRead = m.nextReceiverRead = 0;
    m.supportPlan.PlanSupport(m.ClampField(m.path.Position(m.path.Duration())), nullptr);
    return true;
}

void FootballBallFlight::AdvanceAfterGoal(float duration) {
    Node& ball = *m.ball;
    const float lineZ = m.pitch.y / 2;
    for (float remaining = duration; remaining > 0;) {
        const float h = std::min(remaining, coastStep);
        remaining -= h;
        Vec3 v = m.goalVelocity;
        v.y -= h * m.gravity;
        Vec3 p = ball.Position() + h * v;
        if (p.y < m.ballHeight) {
            m.feedback.PlayBallImpact(&m.turfImpact, -v.y);
            v.y = -v.y * m.bounce;
            // Small hops are cut to zero, or the ball would go on bouncing ever lower.
            if (v.y < m.minimumImpactSpeed) v.y = 0;
            p.y = m.ballHeight;
        }
        if (m.ballInGoalNet) {
            // The back of the net bellies inward at mid-height.
            const float back =
                lineZ + m.goalNetDepth - m.goalNetSag * std::sin(Clamp01(p.y / m.goalHeight) * pi) - m.ballHeight;
            float hit = 0;
            if (p.z > back) {
                hit = std::abs(v.z);
                v.z = -std::abs(v.z) * m.netRestitution;
                p.z = back;
            }
            const float halfWidth = std::max(m.ballHeight, m.goalWidth / 2 - m.ballHeight);
            if (std::abs(p.x) > halfWidth) {
                hit = std::max(hit, std::abs(v.x));
                v.x = -SignOf(p.x) * std::abs(v.x) * m.netRestitution;
                p.x = SignOf(p.x) * halfWidth;
            }
            const float top = std::max(m.ballHeight, m.goalHeight - m.ballHeight);
            if (p.y > top) {
                hit = std::max(hit, std::abs(v.y));
                v.y = -std::abs(v.y) * m.netRestitution;
                p.y = top;
            }
            if (hit > 0) {
                m.goalNetTouched = true;
                m.feedback.PlayBallImpact(&m.goalnetImpact, hit);
                // This comes on top of netRestitution: at 0.2, a ball going 10 m/s into the back
                // of the net leaves it at 2 and then 1 m/s.
                v.x *= 0.5f;
                v.z *= 0.5f;
            }
            // Once it has touched the net, the ball is held wholly behind the goal line, so it
            // cannot roll back onto the pitch.
            if (m.goalNetTouched && p.z < lineZ + m.ballHeight) {
                p.z = lineZ + m.ballHeight;
                v.z = std::max(v.z, 0.0f);
            }
        }
        const Vec3 horizontal = Flattened(v);
        Roll(ball, horizontal, h * Length(horizontal), std::max(m.ballHeight, 0.01f));
        ball.SetPosition(p);
        // Exponential decay makes the loss over a given time the same however that time is cut
        // into steps.
        const float keep = std::exp(-(m.goalNetTouched ? m.netDrag : rollingDeceleration) * h);
        v.x *= keep;
        v.z *= keep;
        m.goalVelocity = v;
    }
}
