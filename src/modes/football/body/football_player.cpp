/*
 * Moves, turns and animates one footballer, and tells where his hands and feet meet the ball.
 * Three deadlines steer him: during a slide the move calls only carry the lunge on, until recovery
 * ends they do nothing, and a receiving pose keeps its clip while he runs. Animate changes a clip
 * only when its name changes, so it can be called in each frame, while Action forces a restart and
 * sets the recovery deadline. A tackle runs through slide, recovery and standing up, driven by the
 * later calls of Move, MoveFacing or Rest.
 */
#include "modes/football/body/football_player.h"

#include <cmath>

#include "engine/scene/world.h"
#include "modes/football/body/football_ragdoll.h"
#include "modes/football/match/football_late_order.h"

namespace {

constexpr float arrivedDistance = 0.12f;          // metres; nearer, `Move` rests
constexpr float arrivedSqrDistance = 0.015f;      // squared metres; nearer, `MoveFacing` rests
// About 70 degrees.
constexpr float runAlignment = 0.35f;             // cosine; a wider turn is made on the spot
constexpr float sideStepShare = 1.15f;            // how far one axis must outweigh the other to change the step
constexpr float idleBlend = 0.28f;                // seconds, at least
constexpr float actionBlend = 0.06f;              // seconds at rate 1
constexpr float locomotionBlend = 0.07f;          // seconds
constexpr float facingBlend = 0.1f;               // seconds
constexpr float throwReadyBlend = 0.12f;          // seconds
constexpr float runOffsetSpan = 0.8f;             // clip seconds over which running players are spread
constexpr float idleOffsetSpan = 2.8f;            // the same for idles
constexpr float stepSpread = 0.618f;              // per node identifier, for those offsets
constexpr float fastestStride = 2.8f;             // playback rate
constexpr float slowestRun = 0.65f;               // playback rate while positioning
constexpr float slowestFacingStep = 0.7f;         // playback rate
constexpr float slowestRunShare = 0.8f;           // of `animationSpeed`
constexpr float standUpSeconds = 0.55f;           // of clip time
constexpr float receiveHold = 0.34f;              // seconds that a receiving pose holds
constexpr float receiveSeconds = 0.3f;            // of clip time
constexpr float receiveStop = 0.18f;              // seconds
constexpr float lungeReach = 1.15f;               // metres
constexpr float lungeSeconds = 0.4f;              // at rate 1
// Over the lunge time this covers 0.4 * 3 = 1.2 m at whatever animation speed, just more than the
// longest lunge of 1.15 m.
constexpr float lungeSpeedShare = 3;              // metres a second for each unit of `animationSpeed`
constexpr float challengeTurnSeconds = 0.18f;     // of turning before a challenge
constexpr float footReach = 0.38f;                // metres from the body to the foot, at most
constexpr float keeperHoldHeight = 1;             // metres; a keeper without hands holds the ball here
constexpr float scoopHeight = 0.65f;              // metres; a keeper catches a higher ball
constexpr float kneeHeight = 0.78f;               // metres; higher, an outfield player takes it on the knee
constexpr float headerHeight = 1.5f;              // metres; higher, on the head
constexpr float outfieldChallengeSeconds = 1.1f;  // of clip time; a keeper's, below
constexpr float sameOrientation = 0.999999f;      // absolute dot product of two rotations
constexpr float smallestFacing = 0.0001f;         // squared metres
constexpr float idleRedrawSeconds = 6;            // then one more for each variant
constexpr float placedIdleSeconds = 5;            // the same at a placing
constexpr int idleVariants = 4;

constexpr const char* idleState = "Idle";
constexpr const char* runState = "Run";

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

FootballPlayer::FootballPlayer() {
    lateOrder = football_late_order::players;
}

bool FootballPlayer::Available() const {
    return IsActiveAndEnabled() && !(ragdoll && ragdoll->Fallen());
}

bool FootballPlayer::Challenging() const {
    return Now() < slideUntil;
}

// Both Home and SupportTarget become the spot, so no target from earlier play draws him away. The
// ragdoll is synced last, when position and clip are set.
void FootballPlayer::Place(Vec3 spot) {
    GetNode().SetActive(true);
    ResetChallenge();
    GetNode().SetPosition(spot);
    Home = SupportTarget = spot;
    movementSpeed = 0;
    recoverUntil = 0;
    waitingToThrow = false;
    idleVariant = Rng().Range(0, idleVariants);
    nextIdleChange = Now() + placedIdleSeconds + static_cast<float>(idleVariant);
    Animate(idleState, locomotionBlend, 0);
    if (ragdoll && !ragdoll->Fallen()) ragdoll->SyncPose();
}

// Does not touch recoverUntil; Place clears that itself. After a fall the remembered clip is
// forgotten, so that the next Animate fades in even a clip of the same name.
void FootballPlayer::ResetChallenge() {
    facingLocomotion.reset();
    slideUntil = 0;
    anticipateUntil = 0;
    getUp = false;
    if (ragdoll && ragdoll->Fallen()) {
        ragdoll->Recover(*this);
        animationState.reset();
    }
}

// `clipStart` is ignored for runs and idles, which get an offset of their own. The clip name is
// remembered even without an animator.
void FootballPlayer::Animate(const std::string& state, float blendSeconds, float clipStart) {
    const bool idle = state == idleState;
    std::string shown = state;
    if (idle && animator) {
        if (Now() >= nextIdleChange) {
            idleVariant = Rng().Range(0, idleVariants);
            nextIdleChange = Now() + idleRedrawSeconds + static_cast<float>(idleVariant);
        }
        // Variant 0 is "Idle" and variant 2 is "Idle3"; a variant that the animator lacks falls
        // back to "Idle".
        const std::string variant = idleVariant == 0 ? idleState : idleState + std::to_string(idleVariant + 1);
        if (animator->HasState(variant)) shown = variant;
        blendSeconds = std::max(blendSeconds, idleBlend);
    }
    if (animator && shown != animationState) {
        animator->speed = idle ? idleAnimationSpeed : animationSpeed;
        // Players run and idle out of step with one another.
        const float step = Clamp01(Fraction(static_cast<float>(GetNode().Id()) * stepSpread));
        // Node 3 gives 3 * 0.618 = 1.854, so its step is 0.854: runs start 0.68 s into the clip
        // and idles 2.39 s.
        const float offset = shown == runState ? step * runOffsetSpan : idle ? step * idleOffsetSpan : clipStart;
        animator->CrossFade(shown, blendSeconds, offset);
    }
    animationState = shown;
}

// `duration` is in clip seconds: 0.55 at a rate of 1.1 blocks movement for 0.5 s. A rate of 0 or
// less means `animationSpeed`.
void FootballPlayer::Action(const std::string& state, float duration, float playbackRate, float clipStart) {
    waitingToThrow = false;
    movementSpeed = 0;
    const float rate = playbackRate > 0 ? playbackRate : animationSpeed;
    animationState.reset();
    recoverUntil = Now() + duration / rate;
    Animate(state, actionBlend / rate, clipStart);
    // Animate sets the animator's speed itself, so the rate must be written after it.
    if (animator) animator->speed = rate;
}

// The offset turns with the body, not with the hands. Without a left hand the two-handed hold
// falls back to the right one.
Vec3 FootballPlayer::HeldBall(bool twoHands, Vec3 fallback) const {
    if (!rightHand) return fallback;
    const Vec3 offset = GetNode().Rotation() * heldBallOffset;
    if (twoHands && leftHand) return (rightHand->Position() + leftHand->Position()) / 2.0f + offset;
    return rightHand->Position() + offset;
}

// The flag makes Rest keep the throwing pose instead of idling, until an Action or a placing
// clears it.
void FootballPlayer::PrepareThrowIn() {
    waitingToThrow = true;
    Animate("ThrowReady", throwReadyBlend, 0);
}

void FootballPlayer::Rest() {
    movementSpeed = 0;
    if (RecoverChallenge()) return;
    // Waits for the later of the two deadlines, so that idling cuts off neither an action nor a
    // receiving pose.
    if (Now() >= std::max(recoverUntil, anticipateUntil)) {
        Animate(waitingToThrow ? "ThrowReady" : idleState, locomotionBlend, 0);
    }
}

// Turns first, then steps along the new heading. While the target is too far to the side he brakes
// and turns on the spot.
void FootballPlayer::Move(Vec3 target, float pace, float delta) {
    if (Now() < slideUntil) {
        Slide(delta);
        return;
    }
    if (RecoverChallenge() || Now() < recoverUntil) return;

    Node& node = GetNode();
    const Vec3 d = target - node.Position();
    const float dist = Length(d);
    if (dist < arrivedDistance) {
        Rest();
        return;
    }
    TurnToward(d, delta);
    const Vec3 wanted = d / dist;
    const Vec3 forward = node.Forward();
    const float g = Dot(wanted, forward);
    if (g < runAlignment) {
        movementSpeed = MoveTowards(movementSpeed, 0, acceleration * delta);
        Animate(idleState, locomotionBlend, 0);
        return;
    }

    // The highest speed from which he can still stop at the target: with an acceleration of 8 and
    // 1 m to go, that is 4 m/s.
    const float p = std::min(pace, std::sqrt(2 * acceleration * dist));
    movementSpeed = MoveTowards(movementSpeed, p, acceleration * delta);
    // The better he is aligned, the closer the step points to the target. Its length is cut to the
    // distance left, so he does not overshoot.
    const Vec3 step = Slerp(forward, wanted, g);
    node.SetPosition(node.Position() + step * std::min(dist, g * movementSpeed * delta));

    if (Now() < anticipateUntil) return;
    Animate(runState, locomotionBlend, 0);
    if (animator) {
        // Playback follows ground speed so the feet keep pace; the lower bound is applied last and
        // wins over `fastestStride`.
        animator->speed =
            std::max(std::min(movementSpeed / jogStrideSpeed, fastestStride), animationSpeed * slowestRunShare);
    }
}

void FootballPlayer::MoveToPosition(Vec3 target, float pace, float delta) {
    Move(target, pace, delta);
    // Move may have ended in a rest, a turn, a slide or a receiving pose; those keep their own
    // playback speed.
    if (animator && animationState == runState) {
        animator->speed = Clamp(movementSpeed / jogStrideSpeed, slowestRun, fastestStride);
    }
}

// Unlike Move, he steps straight to the destination however he is turned, and a receiving pose
// gives way to the step clip.
void FootballPlayer::MoveFacing(Vec3 destination, float pace, Vec3 watch, float dt) {
    if (Now() < slideUntil) {
        Slide(dt);
        return;
    }
    if (RecoverChallenge() || Now() < recoverUntil) return;

    Face(watch, dt);
    Node& node = GetNode();
    const Vec3 d = destination - node.Position();
    if (SqrLength(d) < arrivedSqrDistance) {
        Rest();
        return;
    }
    const float p = std::min(pace, std::sqrt(2 * acceleration * Length(d)));
    movementSpeed = MoveTowards(movementSpeed, p, acceleration * dt);
    node.SetPosition(MoveTowards(node.Position(), destination, movementSpeed * dt));

    // A dead band between the two axes keeps the step from flickering between states.
    const Vec3 local = Inverse(node.Rotation()) * d;
    // With local x 1.0 and z 1.1 neither axis outweighs the other by 1.15, so the last step stays.
    // If there is none yet, he steps forward or back.
    if (std::abs(local.x) > sideStepShare * std::abs(local.z)) {
        facingLocomotion = local.x < 0 ? "Left" : "Right";
    } else if (std::abs(local.z) > sideStepShare * std::abs(local.x) || !facingLocomotion) {
        facingLocomotion = local.z < 0 ? "Back" : runState;
    }
    Animate(*facingLocomotion, facingBlend, 0);
    if (animator) {
        const bool sideways = facingLocomotion == "Left" || facingLocomotion == "Right";
        const float stride = sideways ? sidestepStrideSpeed : jogStrideSpeed;
        animator->speed = Clamp(movementSpeed / stride, slowestFacingStep, fastestStride);
    }
}

// A point within 1 cm of him on the ground gives no usable direction, so he keeps his heading.
void FootballPlayer::Face(Vec3 point, float dt) {
    const Vec3 direction = Flattened(point - GetNode().Position());
    if (SqrLength(direction) > smallestFacing) TurnToward(direction, dt);
}

float FootballPlayer::TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after, float ballRadius) const {
    return shapes.TimeToControl(previous, current, before, after, ballRadius);
}

// Where the body should go for its nearer foot to meet the point. With that foot 0.2 m ahead of
// the body the spot lies 0.2 m short of the point; a foot stretched 0.5 m counts as 0.38 m.
Vec3 FootballPlayer::ApproachBall(Vec3 point) const {
    const Handle<Node> foot = NearestFoot(point);
    if (!foot) return point;
    Vec3 reach = Flattened(foot->Position() - GetNode().Position());
    if (SqrLength(reach) > footReach * footReach) reach = Normalized(reach) * footReach;
    return point - reach;
}

Vec3 FootballPlayer::ControlPoint(float radius) const {
    const Node& node = GetNode();
    if (Goalkeeper()) return HeldBall(true, node.Position() + axis::up * keeperHoldHeight);
    Vec3 point = (kickingToe ? kickingToe->Position() : node.Position()) + node.Forward() * radius;
    // Keeps the centre at least one radius above height 0, even when the toe dips lower.
    point.y = std::max(point.y, radius);
    return point;
}

std::string FootballPlayer::ControlAction(float height) const {
    if (Goalkeeper()) return height < scoopHeight ? "Scoop" : "Catch";
    if (height > headerHeight) return "Header";
    return height > kneeHeight ? "Knee" : "Receive";
}

void FootballPlayer::PrepareReceive(float height) {
    anticipateUntil = Now() + receiveHold;
    Animate(ControlAction(height), locomotionBlend, 0);
}

// While the prepared pose still holds, it serves as the action and he merely stops for 0.18 s.
// Otherwise the given action is played now.
void FootballPlayer::FinishReceive(const std::string& action) {
    if (Now() >= anticipateUntil) {
        Action(action, receiveSeconds, 0, 0);
        return;
    }
    movementSpeed = 0;
    recoverUntil = Now() + receiveStop;
}

// The slide ends well before the recovery that Action sets, so he lies still in between. Move or
// MoveFacing must go on being called during the slide, as they alone carry it out.
void FootballPlayer::Challenge(const std::string& state, Vec3 target) {
    const bool keeper = Goalkeeper();
    getUp = !keeper && state == "Tackle";
    Node& node = GetNode();
    std::string played = state;
    // The side is judged before any turn. A keeper is not turned at all, so his dive goes sideways
    // across his body.
    if (state == "Dive" && (Inverse(node.Rotation()) * (target - node.Position())).x < 0) played = "DiveLeft";
    // Grants 0.18 s worth of turning at once, so a target far to the side may not be fully faced.
    if (!keeper) Face(target, challengeTurnSeconds);

    const Vec3 from = node.Position();
    slideTarget =
        SqrLength(target - from) > lungeReach * lungeReach ? from + Normalized(target - from) * lungeReach : target;
    slideUntil = Now() + lungeSeconds / animationSpeed;
    Action(played, ChallengeSeconds(state), 0, 0);
}

float FootballPlayer::ChallengeSeconds(const std::string& state) const {
    if (!Goalkeeper()) return outfieldChallengeSeconds;
    if (state.starts_with("Dive")) return 3.15f;
    if (state == "Block") return 2.63f;
    if (state == "Catch") return 2.03f;
    return 2.5f;
}

void FootballPlayer::KnockDown(Vec3 impact, float impulse, float radius) {
    // The ragdoll is added at the first fall if OnWake found none, and then reused.
    if (!ragdoll) ragdoll = GetNode().Add<FootballRagdoll>();
    ragdoll->Fall(*this, impact, impulse, radius);
}

void FootballPlayer::OnWake() {
    ragdoll = GetNode().Find<FootballRagdoll>();
    // The goalkeeper role is read here once; a later change of role would not add or remove the
    // hand and arm shapes.
    shapes.Build(animator ? animator->GetNode() : GetNode(), torsoRadius, legRadius, Goalkeeper());
}

void FootballPlayer::OnLateFrame() {
    // A fallen player is skipped, which leaves the body to the ragdoll.
    if (!Available() || !hips || !visualRoot) return;
    // The clip's rise and fall stays; its drift across the ground is cancelled.
    const Vec3 drift = GetNode().Position() - hips->Position();
    const Vec3 up = Normalized(GetNode().Up());
    // If the clip carries the hips 0.3 m forward and 0.9 m up, only the 0.3 m is taken back; the
    // upright part of the drift is removed.
    visualRoot->SetPosition(visualRoot->Position() + drift - up * Dot(drift, up));
}

float FootballPlayer::Now() {
    return static_cast<float>(Time().Now());
}

// True only in the call that starts standing up. The flag is cleared first, so this happens once
// for each tackle, and the new recovery time then holds him until he is up.
bool FootballPlayer::RecoverChallenge() {
    if (!getUp || Now() < recoverUntil) return false;
    getUp = false;
    Action("StandUp", standUpSeconds, 0, 0);
    return true;
}

void FootballPlayer::Slide(float delta) {
    Node& node = GetNode();
    node.SetPosition(MoveTowards(node.Position(), slideTarget, animationSpeed * lungeSpeedShare * delta));
}

void FootballPlayer::TurnToward(Vec3 direction, float delta) {
    Node& node = GetNode();
    const Quat from = node.Rotation();
    const Quat to = LookRotation(direction);
    // A rotation and its negative are the same orientation, hence the absolute value. A nearly
    // equal one counts as 0 and snaps to the goal, so the division below never meets a zero.
    const float remaining = std::abs(glm::dot(from, to)) > sameOrientation ? 0 : Angle(from, to);
    const float most = turningSpeed * delta;
    // With 90 degrees left and 6 allowed in this step, he turns by 6/90 of the way.
    node.SetRotation(remaining <= most ? to : SlerpUnclamped(from, to, most / remaining));
}

// Without both feet the answer is the kicking toe, which may itself be empty, so callers must
// check it. At equal distances the left foot is taken.
Handle<Node> FootballPlayer::NearestFoot(Vec3 point) const {
    if (!kickingToe || !shapes.leftFoot) return kickingToe;
    const float toe = SqrLength(kickingToe->Position() - point);
    const float left = SqrLength(shapes.leftFoot->Position() - point);
    return toe < left ? kickingToe : shapes.leftFoot;
}
