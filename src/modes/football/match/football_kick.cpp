/*
 * Carries a kick from the aim to the launch, working on state kept in the match. While the ball is
 * possessed, Aim keeps the direction, the start and the preview current, and BeginKick and
 * SetSwipe record the gesture. ReleaseKick fixes the heading, start and bend, starts the clip and
 * sets the moment of contact. LateFrame waits for that moment and calls LaunchBall, which builds
 * the final path and sets both teams moving. It also places held and gliding balls, after the
 * frame's other updates.
 */
#include "modes/football/match/football_kick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/scene/world.h"
#include "foundation/gyro/gyro_controller.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr float shotAngle = 25;          // degrees from the goal within which a kick is a shot
constexpr float clipTail = 0.18f;        // seconds a kick clip plays on after the contact
constexpr float windupTurnSpeed = 1440;  // degrees a second, at the least, of the kicker's last turn
constexpr float shortestWindup = 0.02f;  // clip seconds
constexpr float turnoverGlide = 0.22f;   // seconds for an intercepted ball to glide into the winner's control
constexpr float receiveGlide = 0.18f;    // the same for a received ball
constexpr float passOptionReach = 2.2f;  // metres from the aimed track within which a teammate can take a pass
constexpr int passOptionSamples = 24;

float LevelValue(const UpgradeElementSO* track) {
    return track ? track->GetCurrentLevelValue() : 0;
}

/// Turns a player toward `direction` by at most `degrees`, and the rest of the way when that is all but done.
void TurnToward(FootballPlayer& player, Vec3 direction, float degrees) {
    Node& node = player.GetNode();
    const Quat target = LookRotation(Flattened(direction));
    const Quat now = node.Rotation();
    // A dot product this close to 1 leaves about 0.16 degrees to turn, so the node snaps to the
    // target.
    node.SetRotation(glm::dot(now, target) > 0.999999f ? target : RotateTowards(now, target, degrees));
}

// Eased progress of a glide that ends at the time `until`: 0 with the whole length left, 1 at the
// end. With 0.055 s left of 0.22 s the linear share is 0.75 and the eased one about 0.84.
float SmoothGlide(float until, float length) {
    return SmoothStep(0, 1, 1 - (until - FootballGameplayManager::Now()) / length);
}

}  // namespace

bool FootballKick::BeginKick() {
    // The caller takes the pointer only on true, so a press during a pause, a wind-up or another
    // gesture starts nothing.
    if (m.phase != FootballPhase::Possession || m.holding || Time().scale == 0) return false;
    m.holding = true;
    m.heldTime = 0;
    // Cleared before the pass option is sought, because that search follows the track as bent by
    // this value.
    m.bend = 0;
    m.heldPassOption = AimedPassOption();
    return true;
}

void FootballKick::SetSwipe(float width) {
    if (!m.holding) return;
    // The width is a signed share of the screen's width. A drag of half the full swipe gives half
    // the upgrade's angle, and a longer drag than the full swipe adds nothing.
    m.bend = LevelValue(m.curveAngle) * Clamp(width / m.fullSwipeWidth, -1.0f, 1.0f);
}

void FootballKick::ReleaseKick() {
    if (!m.holding || m.phase != FootballPhase::Possession || Time().scale == 0 || !m.owner) return;
    FootballPlayer& owner = *m.owner;
    m.holding = false;
    m.heading = m.targetDirection;
    m.committedStart = m.start;
    // The bend is kept with the rest of the kick, so that a pause during the wind-up, which drops the gesture,
    // does not straighten a curled kick.
    committedBend = m.bend;
    // Kept for the launch, which takes a ball from the hand where the hand then is, but a kicked
    // ball from the committed start.
    m.handRelease = m.throwing || owner.Goalkeeper();

    const Vec3 position = owner.GetNode().Position();
    const float range = m.Range();
    // This picks only the clip and its contact time; the ball's path is the same for a shot and a
    // pass. With a range of 30, a kicker up to 31 from the goal's centre can shoot.
    const bool shot = Distance(position, m.Goal()) <= range + 1 && Angle(m.heading, m.Goal() - position) < shotAngle;
    std::string clip = "Kick";
    float contact = owner.passContact;
    if (m.throwing) {
        clip = "Throw";
        contact = owner.throwInContact;
    } else if (owner.Goalkeeper()) {
        clip = "KeeperThrow";
        contact = owner.keeperThrowContact;
    } else if (shot) {
        clip = "Shot";
        contact = owner.shotContact;
    }
    // Higher range levels kick faster.
    const float rate = m.handRelease ? owner.animationSpeed
                                     : m.shotAnimationRate.x + (m.shotAnimationRate.y - m.shotAnimationRate.x) *
                                                                   Clamp01(m.UpgradeFraction(m.kickRange));
    const float clipStart = m.throwing ? owner.throwInStart : 0;
    // The floor keeps the wind-up positive when the contact lies at or before the clip's start.
    const float windup = std::max(shortestWindup, contact - clipStart);
    owner.Action(clip, windup + clipTail, rate, clipStart);
    m.phase = FootballPhase::Windup;
    // Clip seconds become game seconds here: a contact at 0.5 in a clip started at 0.1 and played
    // at rate 2 releases the ball 0.2 s from now.
    m.releaseAt = m.Now() + windup / rate;
    if (m.trajectory) m.trajectory->SetEnabled(false);
}

// The phase and the release time are left alone, so a kick already winding up still goes off.
void FootballKick::CancelGesture() {
    m.holding = false;
    m.heldPassOption = nullptr;
    m.heldTime = 0;
    m.bend = 0;
}

void FootballKick::Aim(float dt) {
    if (const Input* input = World::Current().FindService<Input>()) {
        const int right = input->IsHeld(Key::D) || input->IsHeld(Key::Right) ? 1 : 0;
        const int left = input->IsHeld(Key::A) || input->IsHeld(Key::Left) ? 1 : 0;
        // Opposite keys cancel out. The yaw accumulates, so the aim stays where it is when the
        // keys are let go.
        m.keyboardYaw += m.keyboardDegreesPerSecond * static_cast<float>(right - left) * dt;
    }
    const float phoneYaw = m.gyro && m.gyro->gyroData ? m.gyro->gyroData->yawDegrees : 0;
    m.targetDirection = DirectionOfYaw(m.baseYaw + phoneYaw + m.keyboardYaw);
    // The aim above is updated even with no owner or ball; everything below needs both.
    if (!m.owner || !m.ball) return;
    FootballPlayer& owner = *m.owner;
    TurnToward(owner, m.targetDirection, owner.turningSpeed * dt);

    Node& ball = *m.ball;
    Node& body = owner.GetNode();
    const Vec3 forward = body.Forward();
    if (m.exemptRestart && m.restartChoice == FootballRestartKind::Corner) {
        // At a corner the ball stays on its spot and the kicker stands behind it.
        ball.SetPosition(m.cornerBallPosition);
        body.SetPosition(Flattened(m.cornerBallPosition) - forward * m.footOffset);
    } else {
        const float height = m.throwing || owner.Goalkeeper() ? m.handHeight : m.ballHeight;
        // The ball follows the body's facing, which may lag behind the aim while the player turns.
        // For a ball in the hands this spot is only what HeldBall is given below.
        ball.SetPosition(body.Position() + forward * m.footOffset + axis::up * height);
    }
    if (m.throwing) {
        ball.SetPosition(owner.HeldBall(true, ball.Position()));
    } else if (owner.Goalkeeper()) {
        ball.SetPosition(owner.HeldBall(false, ball.Position()));
    }
    // Start and heading must be set before BuildPath, which reads both.
    m.start = ball.Position();
    m.heading = m.targetDirection;

    const FootballBallPath path = BuildPath();
    if (m.holding) m.heldPassOption = AimedPassOption();
    if (m.trajectory) {
        LineRenderer& line = *m.trajectory;
        line.SetEnabled(true);
        const int count = line.PositionCount();
        const float range = m.Range();
        for (int i = 0; i < count; ++i) {
            // Points are spread evenly from the start to the full range: 11 points over 30 metres
            // lie 3 apart. A single point sits at the start, which avoids dividing by 0.
            const float along = count > 1 ? range * static_cast<float>(i) / static_cast<float>(count - 1) : 0;
            Vec3 point = path.GroundPosition(along);
            // The preview shows the ground track at one height, not the ball's arc.
            point.y = m.previewHeight;
            line.SetPosition(i, point);
        }
    }
    owner.Rest();
    m.supportRun.MoveInPossession(dt);
}

FootballBallPath FootballKick::BuildPath() const {
    return BuildPath(m.bend);
}

FootballBallPath FootballKick::BuildPath(float degrees) const {
    const float range = m.Range();
    // Four times the reference range doubles the speed and the lift. A throw's arc is not scaled,
    // though its speed is.
    const float scale = std::sqrt(range / m.referenceKickRange);  // longer ranges kick faster and higher
    const float lift = m.throwing ? m.throwArc : scale * m.kickLift;
    return {m.start,      m.heading,
            range,        degrees,
            m.ballHeight, scale * m.ballSpeed * m.ballSpeedMultiplier,
            lift,         m.gravity,
            m.bounce,     m.turfSpeedRetention};
}

// The teammate best placed for the kick as now aimed and bent, or an empty handle when none is
// near enough to the track.
PlayerHandle FootballKick::AimedPassOption() const {
    const FootballBallPath path = BuildPath();
    const float range = m.Range();
    PlayerHandle chosen;
    float lowest = FootballMatchState::infinity;
    for (const PlayerHandle& handle : m.players) {
        if (!handle || handle == m.owner || !handle->Friendly() || handle->Goalkeeper() || !handle->Available()) {
            continue;
        }
        const Vec3 position = handle->GetNode().Position();
        const float ahead = Dot(Flattened(position - m.start), m.targetDirection);
        // Drops teammates behind the ball or too close in front: a clearance of 2 demands at least
        // 1.6 along the aim.
        if (ahead < 0.8f * m.teammateClearance) continue;
        float nearest = FootballMatchState::infinity;
        for (int i = 1; i <= passOptionSamples; ++i) {
            // Sampling skips the start and includes the far end. Clamping keeps a track that
            // leaves the pitch on its edge, so a teammate by the line can still be found.
            const Vec3 point = m.ClampField(path.GroundPosition(range * static_cast<float>(i) / passOptionSamples));
            nearest = std::min(nearest, Distance(position, point));
        }
        // The lowest score wins. Closeness to the track dominates, and distance ahead settles near
        // ties: at 0.5 off the track, a teammate 20 ahead scores 1.1 and beats one 10 ahead with
        // 1.3.
        const float score = 3 * nearest - 0.02f * ahead;
        if (nearest < passOptionReach && score < lowest) {
            lowest = score;
            chosen = handle;
        }
    }
    return chosen;
}

void FootballKick::LaunchBall() {
    Node& ball = *m.ball;
    const Vec3 kickPoint = m.handRelease ? ball.Position() : m.committedStart;
    m.start = kickPoint;
    ball.SetPosition(kickPoint);
    // Uses the bend kept at the release, since the gesture's own may have been cleared during the
    // wind-up. The start must already be set.
    m.path = BuildPath(committedBend);
    m.travelled = m.flightTime = 0;
    m.phase = FootballPhase::Flight;
    m.heldPassOption = nullptr;
    m.runners.SelectRunners();
    m.defenderStartsAt = m.Now() + m.rules.DefensiveReaction();
    if (!m.handRelease) {
        m.kickSound.Play(m);
        // The pulse grows with the launch speed; throws give neither sound nor pulse.
        m.feedback.BallHaptic(Length(m.path.Velocity(0)), m.fullKickHapticSpeed);
    }
    float cost = 0;
    // Support gathers around where the home runner can meet the ball, or around its resting point
    // without a runner. That point may lie off the pitch, hence the clamp below. The cost is not
    // used here.
    const Vec3 anchor =
        m.homeRunner ? m.rules.InterceptPoint(*m.homeRunner, true, cost) : m.path.Position(m.path.Duration());
    m.supportPlan.PlanSupport(m.ClampField(anchor), nullptr);
    m.assignments.SetDefensiveShape();
}

void FootballKick::LateFrame() {
    if (!m.owner || !m.ball || Time().scale == 0) return;
    FootballPlayer& owner = *m.owner;
    Node& ball = *m.ball;
    const float now = m.Now();
    const bool inHands = m.throwing || owner.Goalkeeper();
    if ((m.phase == FootballPhase::Briefing || m.phase == FootballPhase::Possession) && inHands) {
        ball.SetPosition(owner.HeldBall(m.throwing, ball.Position()));
        // Keeps the path's start at the hands, so that the next aim or release does not use an old
        // spot.
        m.start = ball.Position();
    }
    if (m.phase == FootballPhase::Restart && m.turnoverWinner) {
        const float s = SmoothGlide(m.receiveUntil, turnoverGlide);
        // The control point is read anew each frame, so the ball homes in on a winner who is
        // moving.
        ball.SetPosition(m.receiveFrom + s * (m.turnoverWinner->ControlPoint(m.ballHeight) - m.receiveFrom));
    }
    if (m.phase == FootballPhase::Possession && now < m.receiveUntil) {
        const float s = SmoothGlide(m.receiveUntil, receiveGlide);
        // Blends toward the spot where the ball was placed earlier in the frame. It relies on that
        // placement; the start keeps the unblended spot.
        ball.SetPosition(m.receiveFrom + s * (ball.Position() - m.receiveFrom));
    }
    if (m.phase == FootballPhase::Windup) {
        // At 60 frames a second the least speed allows 24 degrees a frame, so even a half turn
        // takes about 0.125 s.
        TurnToward(owner, m.heading, std::max(owner.turningSpeed, windupTurnSpeed) * Time().Delta());
        if (m.handRelease) ball.SetPosition(owner.HeldBall(m.throwing, ball.Position()));
        // Comes after the hand placement above, so a throw leaves from the hand's latest position.
        if (now >= m.releaseAt) LaunchBall();
    }
    // Last, so that the camera moves after the ball and the kicker have been placed, even in the
    // frame of the launch.
    m.camera.MoveMatchCamera(Time().Delta());
}
